/*
 * Checks that each store operation sends exactly one request, with the expected method, target and
 * body, on the services that offer it. On the other services it must fail as an unsupported
 * service without sending anything. A Row pairs a call made through the narrow interface a command
 * would hold with the request it should produce. ExpectSent and ExpectRefused check rows against a
 * RecordingStores fake, which builds a store per service and records the requests sent. Further
 * tests cover client errors passing through unchanged, the cluster page holding each client's own
 * record, and Narrow sharing the store.
 */
#include <gtest/gtest.h>

#include <functional>

#include "internal/storetest/recording_stores.h"
#include "internal/store/clusters_page.h"
#include "internal/store/narrow.h"
#include "internal/store/store.h"
#include "corvmgr/automation_records.h"
#include "corvmgr/hosts_records.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"

namespace tessocli::store {
namespace {

// The lambdas capture nothing and still name this constant, because it is a constexpr global. The
// expected targets are built from the std::string copy instead.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

using FakeCloud = storetest::RecordingStores;

// Each row calls one operation through the narrowest interface a command keeps.
struct Row {
  std::string name;
  // Returns Status, so operations that answer a value go through Drop while deletes and updates
  // return their Status directly.
  std::function<Status(Store&)> call;
  // The expected request; an empty body means the request carries none.
  std::string method, target, body;
};

// Keeps only success or the error of any Result<R>, so rows of different return types fit one
// std::function.
template <class R>
Status Drop(R&& result) {
  if (!result) return Fail(result.error());
  return Ok();
}

// Rows for the cloud family. Cluster calls go to v1.5 paths and the others to v1.0. The default
// version is called on the whole Store and goes to an unauthenticated private path.
std::vector<Row> Rows() {
  const std::string p = kProject;
  // The cluster is captured by value in the create row, so the Row stays valid after this function
  // returns. Its expected body is groupId then name, followed by a newline.
  tesseracirra::AdvancedCluster cluster;
  cluster.GroupID = p;
  cluster.Name = "c1";
  return {
      {"describe", [](Store& s) { return Drop(static_cast<CirraClusterDescriber&>(s).CirraCluster(kProject, "c1")); },
       "GET", "/api/cirra/v1.5/groups/" + p + "/clusters/c1", ""},
      {"create takes the project from the record",
       [cluster](Store& s) { return Drop(static_cast<ClusterCreator&>(s).CreateCluster(cluster)); }, "POST",
       "/api/cirra/v1.5/groups/" + p + "/clusters", "{\"groupId\":\"" + p + "\",\"name\":\"c1\"}\n"},
      {"pause sends only paused", [](Store& s) { return Drop(static_cast<ClusterPauser&>(s).PauseCluster(kProject, "c1")); },
       "PATCH", "/api/cirra/v1.5/groups/" + p + "/clusters/c1", "{\"paused\":true}\n"},
      {"start sends paused false", [](Store& s) { return Drop(static_cast<ClusterStarter&>(s).StartCluster(kProject, "c1")); },
       "PATCH", "/api/cirra/v1.5/groups/" + p + "/clusters/c1", "{\"paused\":false}\n"},
      {"delete", [](Store& s) { return static_cast<ClusterDeleter&>(s).DeleteCluster(kProject, "c1"); }, "DELETE",
       "/api/cirra/v1.5/groups/" + p + "/clusters/c1", ""},
      {"regions",
       [](Store& s) { return Drop(static_cast<CloudProviderRegionsLister&>(s).CloudProviderRegions(kProject, "M10", {"AWS"})); },
       "GET", "/api/cirra/v1.0/groups/" + p + "/clusters/provider/regions?providers=AWS&tier=M10", ""},
      {"sample data", [](Store& s) { return Drop(static_cast<SampleDataAdder&>(s).AddSampleData(kProject, "c1")); },
       "POST", "/api/cirra/v1.0/groups/" + p + "/sampleDatasetLoad/c1", ""},
      {"processes", [](Store& s) { return Drop(static_cast<ProcessLister&>(s).Processes(kProject, {})); }, "GET",
       "/api/cirra/v1.0/groups/" + p + "/processes", ""},
      {"default version", [](Store& s) { return Drop(s.DefaultTesseraVersion()); }, "GET",
       "/api/private/unauth/kvd/defaultTesseraMajorVersion", ""},
  };
}

// Operations of the manager client; the cloud services refuse them.
std::vector<Row> ManagerRows() {
  // Rows for the manager family. All of them go to /api/public/v1.0 paths.
  const std::string p = kProject;
  // The expected PUT body is whatever wire::EncodeBody makes of this same config. The row
  // therefore checks that the update sends the config as encoded, not a fixed text.
  corvmgr::AutomationConfig config;
  config.Version = 2;
  return {
      {"describe", [](Store& s) { return Drop(static_cast<CorvaneClusterDescriber&>(s).CorvaneCluster(kProject, "id1")); },
       "GET", "/api/public/v1.0/groups/" + p + "/clusters/id1", ""},
      {"automation config", [](Store& s) { return Drop(static_cast<AutomationGetter&>(s).GetAutomationConfig(kProject)); },
       "GET", "/api/public/v1.0/groups/" + p + "/automationConfig", ""},
      {"automation update",
       [config](Store& s) { return static_cast<AutomationUpdater&>(s).UpdateAutomationConfig(kProject, config); }, "PUT",
       "/api/public/v1.0/groups/" + p + "/automationConfig", wire::EncodeBody(wire::RefOf(config)).value()},
      {"automation status",
       [](Store& s) { return Drop(static_cast<AutomationStatusGetter&>(s).GetAutomationStatus(kProject)); }, "GET",
       "/api/public/v1.0/groups/" + p + "/automationStatus", ""},
      {"host by name and port",
       [](Store& s) { return Drop(static_cast<HostByHostnameDescriber&>(s).HostByHostname(kProject, "h1", 27017)); },
       "GET", "/api/public/v1.0/groups/" + p + "/hosts/byName/h1:27017", ""},
      {"stop monitoring", [](Store& s) { return static_cast<MonitoringStopper&>(s).StopMonitoring(kProject, "host1"); },
       "DELETE", "/api/public/v1.0/groups/" + p + "/hosts/host1", ""},
      {"agent upgrade posts no body", [](Store& s) { return Drop(static_cast<AgentUpgrader&>(s).UpgradeAgent(kProject)); },
       "POST", "/api/public/v1.0/groups/" + p + "/automationConfig/updateAgentVersions", ""},
  };
}

// The request count taken first lets one fake serve many rows. The row must add exactly one
// request, and only that last one is compared. A failed ASSERT leaves this helper only, so later
// rows still run.
void ExpectSent(FakeCloud& fake, Store& store, const Row& row) {
  size_t before = fake.Requests().size();
  EXPECT_TRUE(row.call(store)) << row.name;
  auto seen = fake.Requests();
  ASSERT_EQ(seen.size(), before + 1) << row.name;
  EXPECT_EQ(seen.back().method, row.method) << row.name;
  EXPECT_EQ(seen.back().target, row.target) << row.name;
  EXPECT_EQ(seen.back().body, row.body) << row.name;
}

// A refusal must be the unsupported-service error by identity, and its message must name the exact
// service string, for example "unsupported service: cloudgov".
void ExpectRefused(Store& store, const Row& row, const std::string& service) {
  auto refused = row.call(store);
  ASSERT_FALSE(refused) << service << ": " << row.name;
  EXPECT_TRUE(refused.error().Is(errUnsupportedService())) << row.name;
  EXPECT_EQ(refused.error().Message(), "unsupported service: " + service) << row.name;
}

// A fresh fake per service keeps each service's requests apart. Both cloud services send every
// cloud row and refuse every manager row.
TEST(ClusterOperations, CloudServicesSendTheClientCall) {
  for (const std::string service : {"cloud", "cloudgov"}) {
    FakeCloud fake;
    auto store = fake.StoreFor(service);
    SCOPED_TRACE(service);
    for (const Row& row : Rows()) ExpectSent(fake, *store, row);
    for (const Row& row : ManagerRows()) ExpectRefused(*store, row, service);
  }
}

// Both manager services send every manager row.
TEST(ClusterOperations, ManagerServicesSendTheManagerCall) {
  for (const std::string service : {"corvane", "ambrel"}) {
    FakeCloud fake;
    auto store = fake.StoreFor(service);
    SCOPED_TRACE(service);
    for (const Row& row : ManagerRows()) ExpectSent(fake, *store, row);
  }
}

// One fake serves both manager services, so the empty request list at the end shows that neither
// sent anything for any cloud row, the default version included.
TEST(ClusterOperations, OtherServicesAreRefusedBeforeAnyRequest) {
  FakeCloud fake;
  for (const std::string service : {"corvane", "ambrel"}) {
    auto store = fake.StoreFor(service);
    for (const Row& row : Rows()) ExpectRefused(*store, row, service);
  }
  EXPECT_TRUE(fake.Requests().empty());
}

// The empty record has no GroupID. The client's own validation message reaches the caller
// unchanged, and it fails before a request is recorded.
TEST(ClusterOperations, ClientErrorsPassThroughUnchanged) {
  FakeCloud fake;
  auto store = fake.StoreFor("cloud");
  tesseracirra::AdvancedCluster no_project;
  auto created = store->CreateCluster(no_project);
  ASSERT_FALSE(created);
  EXPECT_EQ(created.error().Message(), "groupId is invalid because must be set");
  EXPECT_TRUE(fake.Requests().empty());
}

// The same call answers a page holding the record of whichever client served it. For cloudgov,
// Cloud() is set and the record's type is AdvancedClustersResponse. For ambrel, Manager() is set
// and the type is corvmgr::Clusters. PageNum 2 becomes pageNum=2 on both paths.
TEST(ClusterOperations, TheClusterListIsTheRecordOfTheServicesClient) {
  FakeCloud fake;
  auto cloud = fake.StoreFor("cloudgov")->ProjectClusters(kProject, {.PageNum = 2});
  ASSERT_TRUE(cloud);
  ASSERT_NE(cloud->Cloud(), nullptr);
  EXPECT_EQ(cloud->Ref().type, &wire::TypeOf<tesseracirra::AdvancedClustersResponse>());
  auto manager = fake.StoreFor("ambrel")->ProjectClusters(kProject, {.PageNum = 2});
  ASSERT_TRUE(manager);
  ASSERT_NE(manager->Manager(), nullptr);
  EXPECT_EQ(manager->Ref().type, &wire::TypeOf<corvmgr::Clusters>());
  auto seen = fake.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].target, "/api/cirra/v1.5/groups/" + std::string(kProject) + "/clusters?pageNum=2");
  EXPECT_EQ(seen[1].target, "/api/public/v1.0/groups/" + std::string(kProject) + "/clusters?pageNum=2");
}

TEST(Narrow, TheInterfaceSharesTheStoreAndReachesItsClient) {
  FakeCloud fake;
  auto store = fake.StoreFor("cloud");
  // Narrow shares ownership with the store: the use count of 2 counts both pointers. The lambda
  // below ignores its Store argument and calls through the narrowed pointer.
  auto pauser = Narrow<ClusterPauser>(store);
  EXPECT_EQ(store.use_count(), 2);
  ExpectSent(fake, *store, {"pause through the interface",
                            [&](Store&) { return Drop(pauser->PauseCluster(kProject, "c1")); }, "PATCH",
                            "/api/cirra/v1.5/groups/" + std::string(kProject) + "/clusters/c1", "{\"paused\":true}\n"});
  // A group interface reaches the same object as its one-operation interfaces.
  auto both = Narrow<CirraClusterGetterUpdater>(store);
  // Because the interfaces are inherited virtually, the group, cast to one of its parts, points at
  // the same subobject that narrowing to that part gives. Narrowing a null store gives null.
  EXPECT_EQ(static_cast<CirraClusterDescriber*>(both.get()), Narrow<CirraClusterDescriber>(store).get());
  EXPECT_EQ(Narrow<ClusterLister>(nullptr), nullptr);
}

// A patcher reads the whole automation config, changes it and puts it back. The change to Version
// 7 must appear in the PUT body, after the GET.
TEST(Narrow, APatcherReadsThenWritesTheDocumentWhole) {
  FakeCloud fake;
  auto patcher = Narrow<AutomationPatcher>(fake.StoreFor("corvane"));
  auto config = patcher->GetAutomationConfig(kProject);
  ASSERT_TRUE(config);
  config->Version = 7;
  ASSERT_TRUE(patcher->UpdateAutomationConfig(kProject, *config));
  auto seen = fake.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[1].method, "PUT");
  EXPECT_NE(seen[1].body.find("\"version\":7"), std::string::npos);
}

}  // namespace
}  // namespace tessocli::store
