// Store operations of cloud process measurements: only the cloud services
// offer them, and a process is sent as "host:port".
#include <gtest/gtest.h>


#include "internal/storetest/recording_stores.h"
#include "internal/store/store.h"
#include "tesseracirra/measurements_records.h"
#include "tesseracirra/process_measurements_records.h"

namespace tessocli::store {
namespace {

// All five operations are refused on both manager services. Cloudgov sends them, joining host and
// port as "h:27017" and putting the granularity in the query.
TEST(ProcessMeasurementOperations, CloudServicesSendTheProcessManagersRefuse) {
  storetest::RecordingStores fake;
  // Every store comes from the one fake, so its request list covers all the services tried.
  auto store_for = [&](const std::string& service) { return fake.StoreFor(service); };
  const tesseracirra::ProcessMeasurementListOptions series{.Granularity = "PT1M"};
  const tesseracirra::ListOptions page{};

  for (const std::string service : {"corvane", "ambrel"}) {
    auto store = store_for(service);
    const std::string message = "unsupported service: " + service;
    EXPECT_EQ(store->ProcessMeasurements("p", "h", 1, series).error().Message(), message);
    EXPECT_EQ(store->ProcessDisks("p", "h", 1, page).error().Message(), message);
    EXPECT_EQ(store->ProcessDiskMeasurements("p", "h", 1, "d", series).error().Message(), message);
    EXPECT_EQ(store->ProcessDatabases("p", "h", 1, page).error().Message(), message);
    EXPECT_EQ(store->ProcessDatabaseMeasurements("p", "h", 1, "db", series).error().Message(), message);
  }
  // The refusals happened before any request was made.
  EXPECT_TRUE(fake.Requests().empty());

  auto gov = store_for("cloudgov");
  // The later targets are compared in the order the calls were made: process measurements first,
  // then database measurements.
  ASSERT_TRUE(gov->ProcessMeasurements("p", "h", 27017, series));
  ASSERT_TRUE(gov->ProcessDatabaseMeasurements("p", "h", 27017, "db", series));
  std::vector<std::string> targets;
  for (const auto& request : fake.Requests()) targets.push_back(request.target);
  EXPECT_EQ(targets, (std::vector<std::string>{
                         "/api/cirra/v1.0/groups/p/processes/h:27017/measurements?granularity=PT1M",
                         "/api/cirra/v1.0/groups/p/processes/h:27017/databases/db/measurements?granularity=PT1M",
                     }));
}

}  // namespace
}  // namespace tessocli::store
