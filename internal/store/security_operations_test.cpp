// The access-settings operations that do more than forward: the access-list
// creation that refuses an empty list first and takes the first entry's
// project, and the X.509 setting built from a text.
#include <gtest/gtest.h>


#include "internal/storetest/recording_stores.h"
#include "internal/store/store.h"
#include "tesseracirra/security_records.h"

namespace tessocli::store {
namespace {

using SecurityCloud = storetest::RecordingStores;

TEST(SecurityOperations, AnEmptyAccessListFailsBeforeTheServiceIsLookedAt) {
  SecurityCloud fake;
  for (const std::string service : {"cloud", "corvane"}) {
    auto refused = fake.StoreFor(service)->CreateProjectIPAccessList({});
    ASSERT_FALSE(refused) << service;
    EXPECT_EQ(refused.error().Message(), "no entries") << service;
  }
  EXPECT_TRUE(fake.Requests().empty());
}

TEST(SecurityOperations, EntriesGoInOneRequestToTheFirstEntrysProject) {
  SecurityCloud fake;
  auto store = fake.StoreFor("cloudgov");
  ASSERT_TRUE(store->CreateProjectIPAccessList({{.GroupID = "p1", .IPAddress = "1.1.1.1"}, {.CIDRBlock = "10.0.0.0/8", .GroupID = "p2"}}));
  ASSERT_TRUE(store->SaveX509Configuration("p1", ""));
  auto sent = fake.Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].target, "/api/cirra/v1.0/groups/p1/accessList");
  EXPECT_EQ(sent[0].body, R"([{"groupId":"p1","ipAddress":"1.1.1.1"},{"cidrBlock":"10.0.0.0/8","groupId":"p2"}])" "\n");
  // An empty text still sends the member, without "cas".
  EXPECT_EQ(sent[1].body, "{\"customerX509\":{}}\n");
}

}  // namespace
}  // namespace tessocli::store
