// Store operations of a self-hosted server's administration and of host
// measurements: which services offer them, and the first-user row, which
// shapes its own query.
#include <gtest/gtest.h>


#include "corvmgr/hosts_records.h"
#include "corvmgr/owner_records.h"
#include "corvmgr/usage_records.h"
#include "corvmgr/version_manifest_records.h"
#include "internal/storetest/recording_stores.h"
#include "internal/store/store.h"
#include "tesseracirra/byte_sink.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::store {
namespace {

// Every admin call in this file takes this one project id, and the expected paths below are built
// from it.
constexpr const char* kAdminProject = "5e2211c17a3e5a48f5497de3";

using AdminTargets = storetest::RecordingStores;

// Each call's status only: these rows answer different records.
std::vector<std::pair<std::string, std::function<Status(Store&)>>> CorvaneOnlyCalls() {
  // The list is built afresh on each call, so a loop may run the rows once per service; the
  // options two rows share are statics made once.
  static const corvmgr::ServerTypeOptions dates{.StartDate = "2021-01-01", .EndDate = "2021-01-31"};
  static const corvmgr::ServerTypeRequest production{.ServerType = corvmgr::ServerType{.Name = "PRODUCTION_SERVER"}};
  // Turns any Result into a Status, so rows whose calls answer different record types fit one
  // vector.
  auto status = [](auto result) -> Status { return result ? Ok() : Fail(result.error()); };
  return {
      {"CreateOwner", [=](Store& s) { return status(s.CreateOwner(corvmgr::User{.Username = "a"}, {})); }},
      {"ProjectServerType", [=](Store& s) { return status(s.ProjectServerType(kAdminProject)); }},
      {"UpdateOrganizationServerType",
       [=](Store& s) { return status(s.UpdateOrganizationServerType(kAdminProject, production)); }},
      {"OrganizationHostAssignments",
       [=](Store& s) { return status(s.OrganizationHostAssignments(kAdminProject, dates)); }},
      {"GenerateSnapshot", [=](Store& s) { return status(s.GenerateSnapshot()); }},
      {"DownloadServerUsageReport",
       [=](Store& s) {
         // Each run gets its own sink, so a report's bytes never carry over between services.
         tesseracirra::StringSink sink;
         return status(s.DownloadServerUsageReport(dates, sink));
       }},
      {"GetVersionManifest", [=](Store& s) { return status(s.GetVersionManifest("4.4.json")); }},
      {"UpdateVersionManifest", [=](Store& s) { return status(s.UpdateVersionManifest(corvmgr::VersionManifest{})); }},
  };
}

// Ambrel and cloud refuse every row with their own service named, and corvane accepts each one.
TEST(ServerAdminOperations, OnlyCorvaneOffersTheServerAdministration) {
  AdminTargets fake;
  for (const std::string service : {"ambrel", "cloud"}) {
    auto store = fake.StoreFor(service);
    for (const auto& [name, call] : CorvaneOnlyCalls()) {
      Status refused = call(*store);
      ASSERT_FALSE(refused) << name << " " << service;
      EXPECT_EQ(refused.error().Message(), "unsupported service: " + service) << name;
    }
  }
  // Refusal comes before any request: neither refused service left a target.
  EXPECT_TRUE(fake.Targets().empty());
  auto corvane = fake.StoreFor("corvane");
  for (const auto& [name, call] : CorvaneOnlyCalls()) EXPECT_TRUE(call(*corvane)) << name;
  // Corvane sends exactly as many requests as there are rows, counted over the whole run.
  EXPECT_EQ(fake.Targets().size(), CorvaneOnlyCalls().size());
}

// CreateOwner adds the whitelist query only for a non-empty address list, one whitelist parameter
// per address in the given order.
TEST(ServerAdminOperations, TheFirstUserSendsItsAccessListOnlyWhenItNamesAnAddress) {
  AdminTargets fake;
  auto store = fake.StoreFor("corvane");
  ASSERT_TRUE(store->CreateOwner(corvmgr::User{.Username = "a"}, {}));
  ASSERT_TRUE(store->CreateOwner(corvmgr::User{.Username = "a"}, {"10.0.0.1", "10.0.0.2"}));
  EXPECT_EQ(fake.Targets(), (std::vector<std::string>{
                                "POST /api/public/v1.0/unauth/users",
                                "POST /api/public/v1.0/unauth/users?whitelist=10.0.0.1&whitelist=10.0.0.2",
                            }));
}

TEST(ServerAdminOperations, HostMeasurementsAreTheManagersAndCheckTheirArguments) {
  AdminTargets fake;
  const tesseracirra::ProcessMeasurementListOptions options{.Granularity = "PT1M"};
  // Cloud is refused even with valid arguments, since host measurements belong to the manager
  // services.
  auto refused = fake.StoreFor("cloud")->HostMeasurements(kAdminProject, "h1", options);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "unsupported service: cloud");

  // Ambrel is a manager service, so the argument checks below are reached.
  auto ambrel = fake.StoreFor("ambrel");
  struct Check {
    Status status;
    std::string message;
  };
  auto status = [](auto result) -> Status { return result ? Ok() : Fail(result.error()); };
  // Each call runs while the array is built, in order, before any check is asserted; every one
  // leaves a required argument empty.
  const Check checks[] = {
      {status(ambrel->HostMeasurements("", "h1", options)), "projectID is invalid because must be set"},
      {status(ambrel->HostDiskMeasurements(kAdminProject, "h1", "", options)), "diskName is invalid because must be set"},
      {status(ambrel->HostDatabaseMeasurements(kAdminProject, "", "sales", options)),
       "hostID is invalid because must be set"},
      {status(ambrel->HostDatabaseMeasurements(kAdminProject, "h1", "", options)),
       "databaseName is invalid because must be set"},
  };
  for (const Check& check : checks) {
    ASSERT_FALSE(check.status) << check.message;
    EXPECT_EQ(check.status.error().Message(), check.message);
  }
  // A missing argument is refused before sending, so none of the four calls reached the service.
  EXPECT_TRUE(fake.Targets().empty());
  EXPECT_TRUE(ambrel->HostDiskMeasurements(kAdminProject, "h1", "data", options));
  // The host and disk name enter the path, and the option's Granularity becomes the granularity
  // query parameter.
  EXPECT_EQ(fake.Targets(), (std::vector<std::string>{"GET /api/public/v1.0/groups/" + std::string(kAdminProject) +
                                                      "/hosts/h1/disks/data/measurements?granularity=PT1M"}));
}

}  // namespace
}  // namespace tessocli::store
