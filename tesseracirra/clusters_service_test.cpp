/*
 * Tests the cluster-related services over a fake client that records each request and answers with
 * what a test queued through Answer. The tests cover which method, target and body each call
 * sends, and that argument checks fail before anything is sent. They also cover how page links and
 * failed answers reach the caller's Response, and how plain-text and gzip answers come back. Each
 * test builds its own fake and one Services bundle on it, and queues answers before the calls that
 * read them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "tesseracirra/client.h"
#include "tesseracirra/clusters_service.h"
#include "tesseracirra/default_version_service.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/global_clusters_service.h"
#include "tesseracirra/indexes_service.h"
#include "tesseracirra/logs_service.h"
#include "tesseracirra/processes_service.h"

namespace tessocli::tesseracirra {
namespace {

using Fake = clitest::ClientFake<New, SetBaseURL>;

const Context ctx = Context::Background();
// A project id for calls that need a non-empty group; expected targets are built from it as text.
constexpr std::string_view kGroup = "5e2211c17a3e5a48f5497de3";

// Every service under test shares the one fake client, so all requests of a test land in the same
// recorded list.
struct Services {
  explicit Services(Client* c)
      : clusters(c), advanced(c), processes(c), indexes(c), global(c), version(c), logs(c) {}
  ClustersServiceOp clusters;
  AdvancedClustersServiceOp advanced;
  ProcessesServiceOp processes;
  IndexesServiceOp indexes;
  GlobalClustersServiceOp global;
  DefaultTesseraMajorVersionServiceOp version;
  LogsServiceOp logs;
};

// Each row pairs a call with the HTTP method, target and body the fake should record for it; the
// call's result only becomes a bool. The expected targets show the rules kept: a path argument is
// percent-escaped, so "a b/c" becomes a%20b%2Fc; query keys come out sorted by name (itemsPerPage
// before pageNum); a space in a query becomes "+" and "&" becomes %26. JSON bodies end with a
// newline and leave "<&>" unescaped.
TEST(ClusterServices, SendTheRequestOfEachMethod) {
  Fake fake;
  Services s(&fake.client());
  const ListOptions page{.PageNum = 2, .ItemsPerPage = 5};
  // Paused is false, yet its row expects it in the body, so false is sent rather than dropped.
  const AdvancedCluster paused{.Paused = false};
  const Cluster named{.Name = "c<&>"};
  const ProcessesListOptions processes{.ListOptions = {.ItemsPerPage = 100}, .ClusterID = "x y"};
  // Two providers become two repeated providers= keys in the given order, ahead of tier.
  const CloudProviderRegionsOptions regions{.Providers = {"AWS", "a b&c"}, .Tier = "M10"};
  const IndexConfiguration index{.DB = "d", .Collection = "c", .Keys = {{{"a", "1"}}}};
  const ManagedNamespace ns{.Db = "sales db", .Collection = "orders&x"};
  // Every field is left empty, and its row still expects both keys, as collection=&db=.
  const ManagedNamespace empty_ns{};
  // The dates go into the log query as given; endDate sorts before startDate.
  const DateRangetOptions period{.StartDate = "100", .EndDate = "200"};
  StringSink sink;

  // A string copy of kGroup, so targets can be joined with +.
  const std::string g(kGroup);
  // Global Get and DeleteCustomZoneMappings take an empty project and cluster here without an
  // argument error: their rows expect the request sent with empty segments, as in
  // groups//clusters.
  const std::vector<clitest::RowRequest> cases = {
      {"clusters list", [&] { return bool(s.clusters.List(ctx, kGroup, nullptr)); }, "GET",
       "/api/cirra/v1.0/groups/" + g + "/clusters", ""},
      {"clusters get escapes", [&] { return bool(s.clusters.Get(ctx, kGroup, "a b/c")); }, "GET",
       "/api/cirra/v1.0/groups/" + g + "/clusters/a%20b%2Fc", ""},
      {"clusters create", [&] { return bool(s.clusters.Create(ctx, kGroup, &named)); }, "POST",
       "/api/cirra/v1.0/groups/" + g + "/clusters", "{\"name\":\"c<&>\"}\n"},
      {"clusters update escapes too", [&] { return bool(s.clusters.Update(ctx, kGroup, "a b/c", &named)); },
       "PATCH", "/api/cirra/v1.0/groups/" + g + "/clusters/a%20b%2Fc", "{\"name\":\"c<&>\"}\n"},
      {"clusters delete", [&] { return bool(s.clusters.Delete(ctx, kGroup, "c1")); }, "DELETE",
       "/api/cirra/v1.0/groups/" + g + "/clusters/c1", ""},
      {"process args get", [&] { return bool(s.clusters.GetProcessArgs(ctx, kGroup, "c1")); }, "GET",
       "/api/cirra/v1.0/groups/" + g + "/clusters/c1/processArgs", ""},
      {"sample data load", [&] { return bool(s.clusters.LoadSampleDataset(ctx, kGroup, "c1")); }, "POST",
       "/api/cirra/v1.0/groups/" + g + "/sampleDatasetLoad/c1", ""},
      {"sample data status", [&] { return bool(s.clusters.GetSampleDatasetStatus(ctx, kGroup, "j1")); },
       "GET", "/api/cirra/v1.0/groups/" + g + "/sampleDatasetLoad/j1", ""},
      {"change status", [&] { return bool(s.clusters.Status(ctx, kGroup, "c1")); }, "GET",
       "/api/cirra/v1.0/groups/" + g + "/clusters/c1/status", ""},
      {"regions repeat providers", [&] { return bool(s.clusters.ListCloudProviderRegions(ctx, kGroup, &regions)); },
       "GET", "/api/cirra/v1.0/groups/" + g + "/clusters/provider/regions?providers=AWS&providers=a+b%26c&tier=M10",
       ""},
      {"advanced list pages", [&] { return bool(s.advanced.List(ctx, kGroup, &page)); }, "GET",
       "/api/cirra/v1.5/groups/" + g + "/clusters?itemsPerPage=5&pageNum=2", ""},
      {"advanced update sends paused false", [&] { return bool(s.advanced.Update(ctx, kGroup, "c1", &paused)); },
       "PATCH", "/api/cirra/v1.5/groups/" + g + "/clusters/c1", "{\"paused\":false}\n"},
      {"advanced delete", [&] { return bool(s.advanced.Delete(ctx, kGroup, "c1")); }, "DELETE",
       "/api/cirra/v1.5/groups/" + g + "/clusters/c1", ""},
      {"processes list", [&] { return bool(s.processes.List(ctx, kGroup, &processes)); }, "GET",
       "/api/cirra/v1.0/groups/" + g + "/processes?clusterId=x+y&itemsPerPage=100", ""},
      {"rolling index", [&] { return bool(s.indexes.Create(ctx, kGroup, "c1", &index)); }, "POST",
       "/api/cirra/v1.0/groups/" + g + "/clusters/c1/index",
       "{\"db\":\"d\",\"collection\":\"c\",\"keys\":[{\"a\":\"1\"}]}\n"},
      {"global get without project", [&] { return bool(s.global.Get(ctx, "", "c0")); }, "GET",
       "/api/cirra/v1.0/groups//clusters/c0/globalWrites", ""},
      {"managed namespace delete query", [&] { return bool(s.global.DeleteManagedNamespace(ctx, kGroup, "c0", &ns)); },
       "DELETE", "/api/cirra/v1.0/groups/" + g + "/clusters/c0/globalWrites/managedNamespaces?collection=orders%26x&db=sales+db",
       ""},
      {"managed namespace delete empty",
       [&] { return bool(s.global.DeleteManagedNamespace(ctx, kGroup, "c0", &empty_ns)); }, "DELETE",
       "/api/cirra/v1.0/groups/" + g + "/clusters/c0/globalWrites/managedNamespaces?collection=&db=", ""},
      {"zone mappings delete with nothing set", [&] { return bool(s.global.DeleteCustomZoneMappings(ctx, "", "")); },
       "DELETE", "/api/cirra/v1.0/groups//clusters//globalWrites/customZoneMapping", ""},
      {"log download", [&] { return bool(s.logs.Get(ctx, kGroup, "h1:27017", "tessera.gz", sink, &period)); },
       "GET", "/api/cirra/v1.0/groups/" + g + "/clusters/h1:27017/logs/tessera.gz?endDate=200&startDate=100", ""},
  };
  // Hands all rows, with the fake that records them, to the shared row checker.
  clitest::ExpectRowRequests(fake, cases);
}

// Each case must fail with an ArgError whose message names the first unset or bad argument, and
// the fake must record no request, so checks come before anything is built or sent. The order
// shows in pairs: with project and name both empty, Get reports groupId; indexes Create reports
// createReq only once project and cluster are set.
TEST(ClusterServices, ArgumentChecksComeFirstAndSendNothing) {
  Fake fake;
  Services s(&fake.client());
  StringSink sink;
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  // Turns a Result into a Status, so calls that return data and calls that return only a Status
  // fit one case list; a failure carries its error over.
  auto status = [](auto result) { return result ? Ok() : Status(Fail(result.error())); };
  const std::vector<Case> cases = {
      {[&] { return status(s.clusters.Get(ctx, "", "")); }, "groupId is invalid because must be set"},
      {[&] { return status(s.clusters.Get(ctx, kGroup, "")); }, "name is invalid because must be set"},
      {[&] { return s.clusters.Delete(ctx, "", ""); }, "groupId is invalid because must be set"},
      {[&] { return s.clusters.Delete(ctx, kGroup, ""); }, "clusterName is invalid because must be set"},
      {[&] { return status(s.clusters.Update(ctx, kGroup, "c", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return status(s.advanced.Create(ctx, kGroup, nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return status(s.advanced.Get(ctx, kGroup, "..")); },
       "name is invalid because cannot be a relative path segment"},
      {[&] { return status(s.processes.List(ctx, "", nullptr)); }, "groupID is invalid because must be set"},
      {[&] { return s.indexes.Create(ctx, "", "c", nullptr); }, "groupID is invalid because must be set"},
      {[&] { return s.indexes.Create(ctx, kGroup, "", nullptr); }, "clusterName is invalid because must be set"},
      {[&] { return s.indexes.Create(ctx, kGroup, "c", nullptr); }, "createReq is invalid because must be set"},
      {[&] { return status(s.global.Get(ctx, kGroup, "")); }, "clusterName is invalid because must be set"},
      {[&] { return status(s.global.AddManagedNamespace(ctx, kGroup, "c", nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return s.logs.Get(ctx, kGroup, "", "tessera.gz", sink, nullptr); },
       "hostName is invalid because must be set"},
      {[&] { return s.logs.Get(ctx, kGroup, "h", "", sink, nullptr); }, "logName is invalid because must be set"},
  };
  // ASSERT_FALSE ends the test at the first call that succeeds, since the message check would read
  // an error that isn't there.
  for (const auto& c : cases) {
    auto result = c.call();
    ASSERT_FALSE(result) << c.message;
    EXPECT_EQ(result.error().Message(), c.message);
    EXPECT_NE(result.error().As<ArgError>(), nullptr) << c.message;
  }
  // Checked after all cases: not one of them reached the client.
  EXPECT_TRUE(fake.Requests().empty());
}

// One Response is reused across three list calls. Links counts as present only when the answer had
// a links key, even an empty one, so "no links" and "empty links" stay apart.
TEST(ClusterServices, ListsCopyLinksOnlyWhenThePageHasThem) {
  Fake fake;
  Services s(&fake.client());
  Response response;
  fake.Answer({200, R"({"results":[{"name":"a"}],"totalCount":1})"});
  auto page = s.advanced.List(ctx, kGroup, nullptr, &response);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Results.at(0).Name, "a");
  EXPECT_FALSE(response.Links.Present());

  fake.Answer({200, R"({"links":[],"results":[{"hostname":"h","port":27017}]})"});
  auto processes = s.processes.List(ctx, kGroup, nullptr, &response);
  ASSERT_TRUE(processes);
  // The processes list gives back its results alone, read as a list rather than as a page.
  EXPECT_EQ(processes->at(0).Port, 27017);
  EXPECT_TRUE(response.Links.Present());
  EXPECT_TRUE(response.Links.empty());

  // CurrentPage reads pageNum from the self link's href: "x?pageNum=3" gives 3.
  fake.Answer({200, R"({"links":[{"rel":"self","href":"x?pageNum=3"}],"results":[]})"});
  ASSERT_TRUE(s.clusters.List(ctx, kGroup, nullptr, &response));
  EXPECT_EQ(response.CurrentPage().value(), 3);
}

// A failing answer still fills the caller's Response with the raw answer, while the result holds
// only the error.
TEST(ClusterServices, FailedCallsKeepTheAnswerButNoResult) {
  Fake fake;
  Services s(&fake.client());
  // A 404 with an error body: the error comes back as an ErrorResponse carrying the errorCode.
  fake.Answer({404, R"({"errorCode":"CLUSTER_NOT_FOUND","detail":"No cluster named c1."})"});
  Response response;
  auto list = s.clusters.List(ctx, kGroup, nullptr, &response);
  ASSERT_FALSE(list);
  ASSERT_NE(response.Response, nullptr);
  EXPECT_EQ(response.Response->status_code, 404);
  ASSERT_NE(list.error().As<ErrorResponse>(), nullptr);
  EXPECT_EQ(list.error().As<ErrorResponse>()->ErrorCode, "CLUSTER_NOT_FOUND");

  // A 200 answer whose body the record cannot decode still makes Get fail, so success needs both a
  // good status and a decodable body.
  fake.Answer({200, R"({"stateName": 3})"});
  EXPECT_FALSE(s.advanced.Get(ctx, kGroup, "c1"));
}

// The version answer is plain text and comes back as it arrived, trailing newline included; the
// request asks for text/plain on a path outside the versioned API.
TEST(ClusterServices, DefaultVersionIsTheBodyUnchanged) {
  Fake fake;
  Services s(&fake.client());
  fake.Answer({200, "5.0\n", "text/plain"});
  EXPECT_EQ(s.version.Get(ctx).value(), "5.0\n");
  EXPECT_EQ(fake.Requests().back().target, "/api/private/unauth/kvd/defaultTesseraMajorVersion");
  EXPECT_EQ(fake.Requests().back().accept, "text/plain");
  // A 500 with an empty body fails instead of returning an empty version.
  fake.Answer({500, ""});
  EXPECT_FALSE(s.version.Get(ctx));
}

// A log download copies the body into the sink byte for byte, and only once the status has passed.
TEST(ClusterServices, LogDownloadWritesOnlySuccessfulAnswers) {
  Fake fake;
  Services s(&fake.client());
  // Built with an explicit length, so the string holds all six bytes as written.
  const std::string gz("\x1f\x8b\x08\x00\x00\xff", 6);
  fake.Answer({200, gz, "application/gzip"});
  StringSink sink;
  Response response;
  ASSERT_TRUE(s.logs.Get(ctx, kGroup, "h1", "tessera.gz", sink, nullptr, &response));
  EXPECT_EQ(sink.text, gz);
  EXPECT_EQ(fake.Requests().back().accept, "application/gzip");
  // No period was given, so the target has no query.
  EXPECT_EQ(fake.Requests().back().target, "/api/cirra/v1.0/groups/" + std::string(kGroup) + "/clusters/h1/logs/tessera.gz");

  // On a 404 the sink stays empty and the caller's Response stays unset: Download fills the
  // caller's Response only after a successful Do, although Do records a failed answer in
  // Download's own local one.
  fake.Answer({404, R"({"errorCode":"HOST_NOT_FOUND"})"});
  StringSink untouched;
  Response none;
  auto failed = s.logs.Get(ctx, kGroup, "h2", "tessera.gz", untouched, nullptr, &none);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().As<ErrorResponse>(), nullptr);
  EXPECT_TRUE(untouched.text.empty());
  EXPECT_EQ(none.Response, nullptr);
}

}  // namespace
}  // namespace tessocli::tesseracirra
