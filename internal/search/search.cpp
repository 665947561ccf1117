#include "internal/search/search.h"

#include <algorithm>

#include "corvmgr/automation_records.h"
#include "corvmgr/search.h"

namespace tessocli::search {

bool StringInSlice(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool ClusterExists(const corvmgr::AutomationConfig& config, std::string_view name) {
  // Both lookups run, as a replica set and a sharded cluster may share a name.
  auto [rs_at, in_replica_sets] = corvmgr::search::ReplicaSets(
      config.ReplicaSets, [&](const corvmgr::ReplicaSet& rs) { return rs.ID == name; });
  auto [sc_at, in_sharding] = corvmgr::search::ShardingConfig(
      config.Sharding, [&](const corvmgr::ShardingConfig& sc) { return sc.Name == name; });
  return in_replica_sets || in_sharding;
}

}  // namespace tessocli::search
