// Store operations of a management-server project's agents and operations
// work: the rows that do more than pass their arguments on, and the one
// operation that a hosted Ambrel service does not offer.
#include <gtest/gtest.h>

#include "corvmgr/agents_records.h"
#include "corvmgr/operations_records.h"
#include "internal/storetest/recording_stores.h"
#include "internal/store/store.h"
#include "tesseracirra/byte_sink.h"

namespace tessocli::store {
namespace {

constexpr const char* kManagedProject = "5e2211c17a3e5a48f5497de3";

using ManagerTargets = storetest::RecordingStores;

TEST(ManagerProjectOperations, RoutesByServiceAndTakesTheWindowFromItsRecord) {
  ManagerTargets fake;
  auto corvane = fake.StoreFor("corvane");
  auto ambrel = fake.StoreFor("ambrel");
  const std::string p = kManagedProject;

  EXPECT_TRUE(corvane->AgentGlobalVersions());
  auto refused = ambrel->AgentGlobalVersions();
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "unsupported service: ambrel");

  EXPECT_TRUE(ambrel->UpdateCorvaneMaintenanceWindow(p, corvmgr::MaintenanceWindow{.ID = "w7"}));
  EXPECT_TRUE(ambrel->DeleteLinkToken("5e2211c17a3e5a48f5497de4"));
  EXPECT_EQ(fake.Targets(), (std::vector<std::string>{
                                "GET /api/public/v1.0/softwareComponents/versions",
                                "PATCH /api/public/v1.0/groups/" + p + "/maintenanceWindows/w7",
                                "DELETE /api/public/v1.0/orgs/5e2211c17a3e5a48f5497de4/liveExport/migrationLink",
                            }));

  tesseracirra::StringSink sink;
  for (const std::string service : {"cloud", "cloudgov"}) {
    auto cloud = fake.StoreFor(service);
    EXPECT_FALSE(cloud->Agents(p, "BACKUP")) << service;
    EXPECT_FALSE(cloud->DownloadLogJob(p, "j1", sink)) << service;
  }
  // The link is the cloud's and the managers' alike, but not the government edition's.
  auto gov_refused = fake.StoreFor("cloudgov")->DeleteLinkToken("5e2211c17a3e5a48f5497de4");
  ASSERT_FALSE(gov_refused);
  EXPECT_EQ(gov_refused.error().Message(), "unsupported service: cloudgov");
  EXPECT_EQ(fake.Targets().size(), 3u);
}

}  // namespace
}  // namespace tessocli::store
