// The search, online-archive and live-migration service rows against a fake
// service: what each sends, the argument names of their checks, and the
// answers that are bare arrays or pages.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"
#include "tesseracirra/live_migration_service.h"
#include "tesseracirra/online_archive_service.h"
#include "tesseracirra/search_service.h"

namespace tessocli::tesseracirra {
namespace {

using DataFake = clitest::ClientFake<New, SetBaseURL>;

// Shared by every case: a background context and a project id that fills the group part of each
// expected path.
const Context kDataCtx = Context::Background();
const std::string kP = "5e2211c17a3e5a48f5497de3";
const std::string kV1 = "/api/cirra/v1.0/groups/" + kP;

// Each row makes one call and names the method, target and body the fake must see. A body of ""
// means no body was sent. JSON bodies end in a newline, and an absent or null record is sent as
// "null\n".
TEST(DataServices, SendTheRequestOfEachRow) {
  DataFake fake;
  Client& c = fake.client();
  // PageNum 2 and ItemsPerPage 5 appear in the first row's query as itemsPerPage=5&pageNum=2, with
  // the keys in name order rather than field order.
  const ListOptions page{.PageNum = 2, .ItemsPerPage = 5};
  // An empty token request is expected to send "accessListIps":null, so the unset list is written
  // rather than left out.
  const TokenCreateRequest no_list{};
  // Paused is false, yet the row expects "paused":false in the body, so this field is written even
  // at its zero value.
  const OnlineArchive paused{.ID = "a1", .Paused = false};
  const std::vector<clitest::RowRequest> cases = {
      {"list indexes of a collection", [&] { return bool(c.Search->ListIndexes(kDataCtx, kP, "c1", "sales", "orders", &page)); },
       "GET", kV1 + "/clusters/c1/fts/indexes/sales/orders?itemsPerPage=5&pageNum=2", ""},
      {"create an absent index sends null", [&] { return bool(c.Search->CreateIndex(kDataCtx, kP, "c1", std::nullopt)); },
       "POST", kV1 + "/clusters/c1/fts/indexes", "null\n"},
      {"update index", [&] { return bool(c.Search->UpdateIndex(kDataCtx, kP, "c1", "i1", nullptr)); }, "PATCH",
       kV1 + "/clusters/c1/fts/indexes/i1", "null\n"},
      {"delete index", [&] { return bool(c.Search->DeleteIndex(kDataCtx, kP, "c1", "i1")); }, "DELETE",
       kV1 + "/clusters/c1/fts/indexes/i1", ""},
      {"replace all analyzers", [&] { return bool(c.Search->UpdateAllAnalyzers(kDataCtx, kP, "c1", nullptr)); }, "PUT",
       kV1 + "/clusters/c1/fts/analyzers", "null\n"},
      {"archive pause sends paused false explicitly",
       [&] { return bool(c.OnlineArchives->Update(kDataCtx, kP, "c1", "a1", &paused)); }, "PATCH",
       kV1 + "/clusters/c1/onlineArchives/a1", "{\"_id\":\"a1\",\"paused\":false}\n"},
      {"archive delete", [&] { return bool(c.OnlineArchives->Delete(kDataCtx, kP, "c1", "a1")); }, "DELETE",
       kV1 + "/clusters/c1/onlineArchives/a1", ""},
      {"link token without addresses", [&] { return bool(c.LiveMigration->CreateLinkToken(kDataCtx, "o1", &no_list)); },
       "POST", "/api/cirra/v1.0/orgs/o1/liveMigrations/linkTokens", "{\"accessListIps\":null}\n"},
      {"link token delete names none", [&] { return bool(c.LiveMigration->DeleteLinkToken(kDataCtx, "o1")); }, "DELETE",
       "/api/cirra/v1.0/orgs/o1/liveMigrations/linkTokens", ""},
      {"validate", [&] { return bool(c.LiveMigration->CreateValidation(kDataCtx, kP, nullptr)); }, "POST",
       kV1 + "/liveMigrations/validate", "null\n"},
      {"validation status", [&] { return bool(c.LiveMigration->GetValidationStatus(kDataCtx, kP, "v1")); }, "GET",
       kV1 + "/liveMigrations/validate/v1", ""},
      {"cutover is a PUT without a body", [&] { return bool(c.LiveMigration->Start(kDataCtx, kP, "m1")); }, "PUT",
       kV1 + "/liveMigrations/m1/cutover", ""},
  };
  // The index and analyzer lists are bare arrays.
  clitest::ExpectRowRequests(fake, cases, [](const clitest::RowRequest& tc) {
    // List rows decode into a list, so they must get "[]"; every other row decodes a record and
    // gets "{}". Only the list-indexes row has "/fts/indexes/sales" in its target. The
    // create-index row also contains "/fts/indexes", but without "/sales", so it gets "{}".
    bool list = tc.target.find("/fts/indexes/sales") != std::string::npos || tc.target.ends_with("analyzers");
    return std::string(list ? "[]" : "{}");
  });
}

// Every case fails on an argument check, and its message names the first argument found wrong.
// With cluster and archive both empty, clusterName is named, so the cluster is checked before the
// archive.
TEST(DataServices, ChecksNameTheirArgumentAndSendNothing) {
  DataFake fake;
  Client& c = fake.client();
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  // Turns a Result of any type into a Status, so every call fits the same Case shape.
  // DeleteLinkToken already returns a Status and is used as it is.
  auto status = [](auto result) -> Status { return result ? Ok() : Status(Fail(result.error())); };
  const std::vector<Case> cases = {
      {[&] { return status(c.Search->ListIndexes(kDataCtx, "", "", "", "", nullptr)); }, "GroupID is invalid because must be set"},
      {[&] { return status(c.Search->ListIndexes(kDataCtx, kP, "c1", "d", "", nullptr)); },
       "collectionName is invalid because must be set"},
      {[&] { return status(c.Search->GetIndex(kDataCtx, "", "c1", "i1")); }, "groupID is invalid because must be set"},
      {[&] { return status(c.Search->GetIndex(kDataCtx, kP, "c1", "")); }, "indexID is invalid because must be set"},
      {[&] { return status(c.Search->CreateIndex(kDataCtx, "", "c1", std::nullopt)); }, "projectID is invalid because must be set"},
      {[&] { return status(c.OnlineArchives->Get(kDataCtx, kP, "c1", "")); }, "archiveID is invalid because must be set"},
      {[&] { return status(c.OnlineArchives->Get(kDataCtx, kP, "", "")); }, "clusterName is invalid because must be set"},
      {[&] { return c.LiveMigration->DeleteLinkToken(kDataCtx, ""); }, "orgID is invalid because must be set"},
      {[&] { return status(c.LiveMigration->Get(kDataCtx, kP, "")); }, "id is invalid because must be set"},
  };
  for (const Case& tc : cases) {
    Status got = tc.call();
    // The check stops here on success, so error() below is read only on a failed status.
    ASSERT_FALSE(got.has_value()) << tc.message;
    EXPECT_EQ(got.error().Message(), tc.message);
  }
  // No request reached the fake: every refusal happens before a request is built.
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(DataServices, ListsReturnTheirAnswerAsItCame) {
  DataFake fake;
  Client& c = fake.client();
  Response response;
  // A bare array decodes into an empty list and fills response without links, because the array
  // carries none.
  fake.Answer({200, "[]"});
  auto none = c.Search->ListIndexes(kDataCtx, kP, "c1", "d", "c", nullptr, &response);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(response.Links.empty());

  // A paged answer is returned whole, keeping its links, its results and totalCount, rather than
  // being flattened into its results.
  fake.Answer({200, R"({"links":[{"rel":"next","href":"http://x/2"}],"results":[{"_id":"a1","state":"ACTIVE"}],"totalCount":3})"});
  auto archives = c.OnlineArchives->List(kDataCtx, kP, "c1", nullptr, &response);
  ASSERT_TRUE(archives.has_value());
  ASSERT_EQ(archives->Links.size(), 1u);
  EXPECT_EQ(archives->Links[0].Rel, "next");
  EXPECT_EQ(archives->Results.at(0).State, "ACTIVE");
  EXPECT_EQ(archives->TotalCount, 3);
}

// An index read from the service and sent back keeps its analyzers, mappings,
// synonyms and the options no field models.
TEST(DataServices, ASearchIndexRoundTripsWhole) {
  // Holds nested analyzers, multi-field mappings, storedSource and synonyms, so that decoding and
  // encoding both have to keep values that sit deep in the record.
  const std::string text =
      R"({"analyzer":"lucene.standard","analyzers":[{"charFilters":[],"name":"a1","tokenizer":{"type":"standard","maxTokenLength":5}}],)"
      R"("collectionName":"orders","database":"sales","mappings":{"dynamic":false,"fields":{"title":{"type":"string","multi":{"en":{"analyzer":"lucene.english"}}}}},)"
      R"("name":"idx","storedSource":{"include":["title"]},"synonyms":[{"analyzer":"lucene.standard","name":"s","source":{"collection":"syn"}}]})";
  SearchIndex index;
  ASSERT_TRUE(wire::Decode(text, index).has_value());
  auto again = wire::EncodeBody(wire::RefOf(index));
  ASSERT_TRUE(again.has_value());
  // Both sides are compared as parsed JSON, so key order and spacing cannot fail the test, while
  // any lost or changed value does.
  EXPECT_EQ(nlohmann::json::parse(*again), nlohmann::json::parse(text));
}

}  // namespace
}  // namespace tessocli::tesseracirra
