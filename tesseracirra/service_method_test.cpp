/*
 * Tests the service row macros by building a probe service from its own rows, expanded once as
 * declarations and once as definitions, with argument kinds the client's services do not use yet.
 * Each call goes to a fake client that records the request lines it receives. One test checks that
 * argument checks run in order and stop before anything is sent. The other checks how arguments
 * land in the path, query string and body, and when the response's links are filled.
 */
#include "tesseracirra/service_method.h"

#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "tesseracirra/client.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::tesseracirra {
namespace {

// A service of this test only, declared and defined from its rows, with the
// argument kinds that no service of the client uses yet.
#define TESSOCLI_ROW_PROBE_ROWS                                                                                 \
  TESSOCLI_SERVICE(RowProbeService, RequestDoer)                                                                \
  TESSOCLI_SERVICE_METHOD(RowProbeService, Put, "PUT", "api/probe/{}/items/{}",                                 \
                          (Checked(teamID, "cannot be nil"), AsIs(item), Body(Cluster, request)), Decoded<Cluster>) \
  TESSOCLI_SERVICE_METHOD(RowProbeService, Find, "GET", "api/probe/{}", (Set(groupID), Query(ListOptions, options)), \
                          Results<clustersResponse>)                                                            \
  TESSOCLI_SERVICE_END(RowProbeService)

// The same row list is expanded twice, with TESSOCLI_SERVICE_ROWS switched from DECLARE to DEFINE.
// The undef in between avoids a conflicting redefinition of the macro.
#define TESSOCLI_SERVICE_ROWS DECLARE
TESSOCLI_ROW_PROBE_ROWS
#undef TESSOCLI_SERVICE_ROWS
#define TESSOCLI_SERVICE_ROWS DEFINE
TESSOCLI_ROW_PROBE_ROWS
#undef TESSOCLI_SERVICE_ROWS

class RowProbe : public ::testing::Test {
 protected:
  // fake_ is declared before probe_, so it already exists when the constructor body points the
  // probe at its client.
  RowProbe() { probe_.Client = &fake_.client(); }
  std::vector<std::string> seen() { return fake_.RequestLines(); }

  // The fake answers every request with this body: name "n" and an empty links list.
  clitest::ClientFake<New, SetBaseURL> fake_{R"({"name":"n","links":[]})"};
  RowProbeService probe_{nullptr};
  const Context ctx_ = Context::Background();
};

TEST_F(RowProbe, ChecksRunInArgumentOrderBeforeAnythingIsSent) {
  const Cluster cluster{.Name = "c"};
  struct Case {
    std::function<Result<Cluster>()> call;
    std::string message;
  };
  // The first failing argument wins. An empty item passes AsIs, so the second case fails on the
  // null request, and the third case shows that AsIs rejects "..".
  const std::vector<Case> cases = {
      {[&] { return probe_.Put(ctx_, "", "", nullptr); }, "teamID is invalid because cannot be nil"},
      {[&] { return probe_.Put(ctx_, "t", "", nullptr); }, "request is invalid because cannot be nil"},
      {[&] { return probe_.Put(ctx_, "t", "..", &cluster); },
       "item is invalid because cannot be a relative path segment"},
  };
  for (const Case& c : cases) {
    auto result = c.call();
    ASSERT_FALSE(result) << c.message;
    EXPECT_EQ(result.error().Message(), c.message);
    EXPECT_NE(result.error().As<ArgError>(), nullptr) << c.message;
  }
  // Set rejects the empty groupID, while a null options pointer is not checked.
  auto find = probe_.Find(ctx_, "", nullptr);
  ASSERT_FALSE(find);
  EXPECT_EQ(find.error().Message(), "groupID is invalid because must be set");
  // None of the failed calls reached the fake, so the checks ran before any request was built.
  EXPECT_TRUE(seen().empty());
}

TEST_F(RowProbe, ArgumentsGoIntoPathQueryAndBody) {
  const Cluster cluster{.Name = "c"};
  const ListOptions page{.PageNum = 2};
  Response response;

  // The slash in "t/1" is escaped to %2F, and the empty item leaves the path ending in "items/".
  // The cluster is sent as a JSON body followed by a newline.
  auto put = probe_.Put(ctx_, "t/1", "", &cluster, &response);
  ASSERT_TRUE(put);
  EXPECT_EQ(put->Name, "n");
  // Decoded<Cluster> leaves the response's links unset, while Results fills them, as the Find call
  // below shows.
  EXPECT_FALSE(response.Links.Present());  // a decoded record's links stay in the record

  auto found = probe_.Find(ctx_, "g", &page, &response);
  ASSERT_TRUE(found);
  EXPECT_TRUE(response.Links.Present());
  // With null options, no query string is added.
  ASSERT_TRUE(probe_.Find(ctx_, "g", nullptr));

  EXPECT_EQ(seen(), (std::vector<std::string>{"PUT /api/probe/t%2F1/items/ {\"name\":\"c\"}\n",
                                              "GET /api/probe/g?pageNum=2", "GET /api/probe/g"}));
}

}  // namespace
}  // namespace tessocli::tesseracirra
