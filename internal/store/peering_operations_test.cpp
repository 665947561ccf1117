// The container lookups of the peering create commands: each provider's
// spelling and first page of 100, and GCP looked up on "cloud" alone.
#include <gtest/gtest.h>

#include "internal/storetest/recording_stores.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::store {
namespace {

// One canned answer serves all three lookups. The targets show each provider's spelling, the page
// size of 100, GCP asked on cloud and Azure on cloudgov.
TEST(PeeringOperations, ContainerLookupsAskForOneProvidersFirstPage) {
  storetest::RecordingStores fake;
  fake.Answer({200, R"({"results":[{"id":"c1","regionName":"US_EAST_1"}]})"});
  const std::string containers = "/api/cirra/v1.0/groups/p1/containers";
  auto cloud = fake.StoreFor("cloud");
  auto aws = cloud->AWSContainers("p1");
  ASSERT_TRUE(aws);
  ASSERT_EQ(aws->size(), 1u);
  EXPECT_EQ((*aws)[0].RegionName, "US_EAST_1");
  ASSERT_TRUE(cloud->GCPContainers("p1"));
  ASSERT_TRUE(fake.StoreFor("cloudgov")->AzureContainers("p1"));
  EXPECT_EQ(fake.Targets(), (std::vector<std::string>{"GET " + containers + "?itemsPerPage=100&providerName=AWS",
                                                      "GET " + containers + "?itemsPerPage=100&providerName=GCP",
                                                      "GET " + containers + "?itemsPerPage=100&providerName=Azure"}));
}

// Cloudgov refuses only the GCP lookup. The manager services refuse the lookups and the other
// peering operations alike, and no request is sent by any of them.
TEST(PeeringOperations, ServicesOutsideTheirFamilyAreRefusedWithoutARequest) {
  storetest::RecordingStores fake;
  auto gov = fake.StoreFor("cloudgov");
  EXPECT_EQ(gov->GCPContainers("p1").error().Message(), "unsupported service: cloudgov");
  for (const std::string service : {"corvane", "ambrel"}) {
    auto store = fake.StoreFor(service);
    const std::string message = "unsupported service: " + service;
    EXPECT_EQ(store->AWSContainers("p1").error().Message(), message);
    EXPECT_EQ(store->AllContainers("p1", {}).error().Message(), message);
    EXPECT_EQ(store->CreatePeeringConnection("p1", {}).error().Message(), message);
    EXPECT_EQ(store->DeleteContainer("p1", "c1").error().Message(), message);
  }
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
}  // namespace tessocli::store
