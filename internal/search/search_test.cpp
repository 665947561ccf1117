/*
 * Tests the shared lookups: exact, case-sensitive membership in a string list, the index of the
 * first default-marked region, and cluster lookup by name across an automation config's replica
 * sets and sharded clusters, with empty (nullopt) entries mixed among real ones.
 */
#include "internal/search/search.h"

#include <gtest/gtest.h>

#include "corvmgr/automation_records.h"

namespace tessocli::search {
namespace {

TEST(SearchTest, StringInSlice) {
  EXPECT_TRUE(StringInSlice({"cloud", "cloudgov"}, "cloudgov"));
  EXPECT_FALSE(StringInSlice({"cloud"}, "Cloud"));
  EXPECT_FALSE(StringInSlice({"cloud"}, "clou"));
  // An empty list holds nothing, not even the empty string.
  EXPECT_FALSE(StringInSlice({}, ""));
}

// Satisfies DefaultMarked through its bool Default member; brace initializers that give only a
// name leave Default false.
struct Region {
  std::string Name;
  bool Default = false;
};

TEST(SearchTest, DefaultRegion) {
  EXPECT_EQ(DefaultRegion(std::vector<Region>{}), -1);
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a"}, {"b"}}), -1);
  // With two regions marked, the first one, at index 1, wins.
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a"}, {"b", true}, {"c", true}}), 1);
  EXPECT_EQ(DefaultRegion(std::vector<Region>{{"a", true}}), 0);
}

TEST(SearchTest, ClusterExistsByReplicaSetIdOrShardedClusterName) {
  corvmgr::AutomationConfig config;
  EXPECT_FALSE(ClusterExists(config, "shop"));
  // The leading empty entries must not stop the lookup from reaching the real records after them.
  config.ReplicaSets = {std::nullopt, corvmgr::ReplicaSet{.ID = "rs0"}, corvmgr::ReplicaSet{.ID = "config"}};
  config.Sharding = {std::nullopt, corvmgr::ShardingConfig{.Name = "shop"}};
  EXPECT_TRUE(ClusterExists(config, "rs0"));
  EXPECT_TRUE(ClusterExists(config, "config"));
  EXPECT_TRUE(ClusterExists(config, "shop"));  // only a sharded cluster's name
  EXPECT_FALSE(ClusterExists(config, "Shop"));
  EXPECT_FALSE(ClusterExists(config, "RS0"));
  // An empty name matches none of the ids or names present.
  EXPECT_FALSE(ClusterExists(config, ""));
}

}  // namespace
}  // namespace tessocli::search
