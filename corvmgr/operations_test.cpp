// The agents and operations services: what the commands do not reach (the
// calls no command makes), argument checks, queries, and the downloads.
#include <functional>

#include <gtest/gtest.h>

#include "corvmgr/agents_service.h"
#include "corvmgr/client.h"
#include "corvmgr/operations_service.h"
#include "internal/clitest/client_fake.h"

namespace tessocli::corvmgr {
namespace {

// Used only as text in paths.
constexpr const char* kProjectID = "5e2211c17a3e5a48f5497de3";
// The prefix carries a leading slash, as the recorded request targets do.
const std::string kProjectPath = std::string("/api/public/v1.0/groups/") + kProjectID;

// The method, target and body one call should send; an empty body means no body.
struct Exchange {
  std::string method, target, body;
};
// Answers with one status and body: an archive when it succeeds, an error document otherwise.
struct OperationsServer : clitest::ClientFake<New, SetBaseURL> {
  // By default every call gets 200 with "{}", so calls that decode an answer succeed.
  OperationsServer() { Reply(200, "{}"); }
  void Reply(int status, std::string body) {
    // A status below 300 is labelled application/gzip, as an archive would be, and any other
    // status application/json, as an error document would be.
    Answer({status, std::move(body), status < 300 ? "application/gzip" : "application/json"});
  }
};

TEST(ManagerOperationServices, CallsNoCommandMakesSendTheirRequest) {
  OperationsServer server;
  Context ctx = Context::Background();
  Client& c = server.client();
  // Only Redacted is set, so the PATCH body is {"redacted":true} alone.
  const LogCollectionJob job{.Redacted = true};
  // Embedded paging plus the verbose flag give the query "pageNum=2&verbose=true".
  const LogListOptions verbose_page_two{.ListOptions = {.PageNum = 2}, .Verbose = true};
  const tesseracirra::ListOptions page_three{.PageNum = 3};
  struct Row {
    const char* name;
    std::function<bool()> call;
    Exchange want;
  };
  // The supported-policies call takes no project, and its path ends at groups/availablePolicies.
  const Row rows[] = {
      {"server versions", [&] { return bool(c.Agents->GlobalVersions(ctx)); },
       {"GET", "/api/public/v1.0/softwareComponents/versions", ""}},
      {"agent links", [&] { return bool(c.Agents->ListAgentLinks(ctx, kProjectID)); },
       {"GET", kProjectPath + "/agents", ""}},
      {"job with query", [&] { return bool(c.LogCollections->Get(ctx, kProjectID, "j1", &verbose_page_two)); },
       {"GET", kProjectPath + "/logCollectionJobs/j1?pageNum=2&verbose=true", ""}},
      {"extend", [&] { return bool(c.LogCollections->Extend(ctx, kProjectID, "j1", &job)); },
       {"PATCH", kProjectPath + "/logCollectionJobs/j1", "{\"redacted\":true}\n"}},
      {"retry has no body", [&] { return bool(c.LogCollections->Retry(ctx, kProjectID, "j1")); },
       {"PUT", kProjectPath + "/logCollectionJobs/j1/retry", ""}},
      {"list without options", [&] { return bool(c.LogCollections->List(ctx, kProjectID, nullptr)); },
       {"GET", kProjectPath + "/logCollectionJobs", ""}},
      {"supported policies name no project",
       [&] { return bool(c.FeatureControlPolicies->ListSupportedPolicies(ctx, &page_three)); },
       {"GET", "/api/public/v1.0/groups/availablePolicies?pageNum=3", ""}},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(row.call()) << row.name;
    // back() is the newest request, the one this row's call just sent.
    const clitest::RecordedRequest sent = server.Requests().back();
    EXPECT_EQ(sent.method, row.want.method) << row.name;
    EXPECT_EQ(sent.target, row.want.target) << row.name;
    EXPECT_EQ(sent.body, row.want.body) << row.name;
  }
}

// The message of a refused call; empty when the call succeeded.
template <class R>
std::string Refusal(const R& result) {
  // Success returns an empty string, so a call that should have been refused fails the comparison
  // with its message missing.
  return result ? "" : result.error().Message();
}

TEST(ManagerOperationServices, ArgumentChecksComeFirstAndNameTheArgument) {
  OperationsServer server;
  Context ctx = Context::Background();
  Client& c = server.client();
  // A default window is enough, because the empty window id is refused before the window is used.
  const MaintenanceWindow window;
  struct Row {
    std::function<std::string()> call;
    std::string message;
  };
  // DeleteAgentAPIKey with both ids empty names projectID, so that id is checked first.
  // ConnectOrganizations names linkToken when only the token is null, and orgID when the org id is
  // empty too.
  const Row rows[] = {
      {[&] { return Refusal(c.Agents->DeleteAgentAPIKey(ctx, "", "")); }, "projectID is invalid because must be set"},
      {[&] { return Refusal(c.Agents->ListAgentsByType(ctx, kProjectID, "")); },
       "agentType is invalid because must be set"},
      {[&] { return Refusal(c.Agents->ListAgentAPIKeys(ctx, "")); }, "groupID is invalid because must be set"},
      {[&] { return Refusal(c.LogCollections->Create(ctx, kProjectID, nullptr)); },
       "log is invalid because must be set"},
      {[&] { return Refusal(c.MaintenanceWindows->Update(ctx, kProjectID, "", &window)); },
       "maintenanceWindowID is invalid because must be set"},
      {[&] { return Refusal(c.LiveMigration->ConnectOrganizations(ctx, kProjectID, nullptr)); },
       "linkToken is invalid because must be set"},
      {[&] { return Refusal(c.LiveMigration->ConnectOrganizations(ctx, "", nullptr)); },
       "orgID is invalid because must be set"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.call(), row.message);
  }
  // No row reached the server.
  EXPECT_TRUE(server.Requests().empty());
}

TEST(ManagerOperationServices, AgentAPIKeysKeepAnEmptyListApartFromNull) {
  OperationsServer server;
  Context ctx = Context::Background();
  // A "[]" body and an empty body both give a present but empty list, while "null" gives an absent
  // one.
  for (const std::string answer : {"[]", ""}) {  // an empty body leaves the list empty
    server.Reply(200, answer);
    auto empty = server.client().Agents->ListAgentAPIKeys(ctx, kProjectID);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Present()) << answer;
    EXPECT_TRUE(empty->empty());
  }
  server.Reply(200, "null");
  auto absent = server.client().Agents->ListAgentAPIKeys(ctx, kProjectID);
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->Present());
}

TEST(ManagerOperationServices, DownloadsCopyTheAnswerUnchangedAndNothingOnAnAPIError) {
  OperationsServer server;
  Context ctx = Context::Background();
  // The explicit length of 13 keeps the embedded zero bytes. Building the string from the char
  // pointer alone would stop at the first zero byte.
  const std::string gz("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff\x00\r\n", 13);
  server.Reply(200, gz);

  tesseracirra::StringSink job;
  ASSERT_TRUE(server.client().Logs->Download(ctx, kProjectID, "j1", job));
  EXPECT_EQ(job.text, gz);
  tesseracirra::StringSink archive;
  // All-zero options add no query, as sent[1] shows.
  const DiagnosticsListOpts unset;
  ASSERT_TRUE(server.client().Diagnostics->Get(ctx, kProjectID, &unset, archive));
  EXPECT_EQ(archive.text, gz);
  const DiagnosticsListOpts both{.Limit = 10, .Minutes = 5};
  // The archive sink is reused here, so only this request's target is checked.
  ASSERT_TRUE(server.client().Diagnostics->Get(ctx, kProjectID, &both, archive));

  // On a 404 error document the download fails and writes nothing to its sink.
  server.Reply(404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"none"})");
  tesseracirra::StringSink untouched;
  EXPECT_FALSE(server.client().Logs->Download(ctx, kProjectID, "j9", untouched));
  EXPECT_EQ(untouched.text, "");

  auto sent = server.Requests();
  // Four requests: the failed 404 download was still sent.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].target, kProjectPath + "/logCollectionJobs/j1/download");
  // A download asks for application/gzip in its Accept header.
  EXPECT_EQ(sent[0].accept, "application/gzip");
  EXPECT_EQ(sent[1].target, kProjectPath + "/diagnostics");
  EXPECT_EQ(sent[2].target, kProjectPath + "/diagnostics?limit=10&minutes=5");
}

}  // namespace
}  // namespace tessocli::corvmgr
