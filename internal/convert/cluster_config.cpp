// Merging a cluster description into the automation configuration document.

#include "internal/convert/cluster_config.h"

#include "corvmgr/search.h"
#include "internal/convert/patch_steps.h"
#include "internal/wire/record_table.h"

namespace tessocli::convert {

TESSOCLI_WIRE_DEFINE(TLS);
TESSOCLI_WIRE_DEFINE(DefaultReadConcern);
TESSOCLI_WIRE_DEFINE(DefaultWriteConcern);
TESSOCLI_WIRE_DEFINE(DefaultRWConcern);
TESSOCLI_WIRE_DEFINE(ProcessConfig);
TESSOCLI_WIRE_DEFINE(RSConfig);
TESSOCLI_WIRE_DEFINE(ClusterConfig);

namespace {

using corvmgr::AutomationConfig;

// One error object for the whole run, built on first use; callers and tests compare its message,
// "invalid config".
const Error& ErrInvalidConfig() {
  static const Error error("invalid config");
  return error;
}

// A key counts as present when it is given, even as an empty list: "processes":[] together with
// "shards":[] is in neither form and is refused.
bool IsReplicaSetForm(const ClusterConfig& c) {
  return c.Processes.Present() && !c.Tessos.Present() && !c.Shards.Present() && !c.Config;
}

// All of shards, config and tessos are needed; shards and tessos given as empty lists, with no
// config, still fail this check.
bool IsShardedForm(const ClusterConfig& c) {
  return !c.Processes.Present() && c.Tessos.Present() && c.Shards.Present() && c.Config;
}

Status PatchReplicaSetForm(ClusterConfig& c, AutomationConfig& config) {
  patch::DocumentIndex index(config);
  RSConfig rs{.Name = c.Name,
              .FeatureCompatibilityVersion = c.FeatureCompatibilityVersion,
              .Processes = std::move(c.Processes),
              .Tags = c.Tags,
              .Version = c.Version};
  // The empty prefix names new processes from the replica set's name alone, as in rs1_0.
  auto merged = patch::MergeReplicaSet(rs, patch::NewReplicaSetProcess, {}, index);
  // Moved back even when the merge fails, so the caller's description holds its processes again,
  // now with the names and defaults the merge wrote into them.
  c.Processes = std::move(rs.Processes);
  return merged;
}

// A shard or the config server replica set: the cluster's versions replace
// its own, then it is merged under the cluster's name.
Status PatchClusterReplicaSet(const ClusterConfig& c, RSConfig& rs, const patch::ProcessBuilder& build,
                              patch::DocumentIndex& index) {
  // The cluster's version and FCV overwrite the shard's own, even when the cluster leaves them
  // empty: a shard given version "9" is merged with the cluster's.
  rs.Version = c.Version;
  rs.FeatureCompatibilityVersion = c.FeatureCompatibilityVersion;
  return patch::MergeReplicaSet(rs, build, {c.Name}, index);
}

void PatchRouters(ClusterConfig& c, patch::DocumentIndex& index) {
  // Nulls are dropped first, so every index below is a described router and the positions that
  // number the names have no gaps.
  patch::DropNullEntries(c.Tessos);
  std::vector<corvmgr::Process> built;
  patch::ProcessNamer namer(index, {c.Name, "tessos"});
  // Counted once before any router is added, so router i is numbered i plus this count: with five
  // processes already in the document, the first router becomes c_tessos_5.
  const std::size_t in_document = index.Document().Processes.size();
  for (std::size_t i = 0; i < c.Tessos.size(); ++i) {
    ProcessConfig& p = *c.Tessos[i];
    p.ProcessType = "tessos";
    if (p.Version.empty()) p.Version = c.Version;
    if (p.FeatureCompatibilityVersion.empty()) p.FeatureCompatibilityVersion = c.FeatureCompatibilityVersion;
    // Only an unset value becomes true; an explicit false is kept.
    if (!p.BuildIndexes) p.BuildIndexes = true;
    namer.Name(p, i + in_document);
    built.push_back(patch::NewTessosProcess(p, c.Name));
  }
  patch::MergeProcesses(std::move(built), c.Name, index);
}

// A sharded cluster already in the document keeps what the description does
// not say: its collections, draining list, managed flag and unknown keys.
void MergeShardingEntry(corvmgr::ShardingConfig entry, AutomationConfig& config) {
  auto [at, found] = corvmgr::search::ShardingConfig(
      config.Sharding, [&](const corvmgr::ShardingConfig& s) { return s.Name == entry.Name; });
  if (!found) {
    // A new entry keeps the empty draining list, empty collections and false managed flag it was
    // built with.
    config.Sharding.push_back(std::move(entry));
    return;
  }
  auto& existing = *config.Sharding[at];
  existing.ConfigServerReplica = std::move(entry.ConfigServerReplica);
  existing.Shards = std::move(entry.Shards);
  existing.Tags = std::move(entry.Tags);
}

Status PatchShardedForm(ClusterConfig& c, AutomationConfig& config) {
  patch::DocumentIndex index(config);
  corvmgr::ShardingConfig entry;
  entry.Name = c.Name;
  entry.ConfigServerReplica = c.Config->Name;
  entry.Tags = c.Tags.Present() ? c.Tags : corvmgr::Texts::Empty();
  entry.Shards = decltype(entry.Shards)::Empty();
  entry.Draining = corvmgr::Texts::Empty();
  entry.Collections = corvmgr::AnyMaps::Empty();
  entry.ManagedSharding = false;
  // Shards are merged one at a time, each seeing the processes the earlier ones left; the first
  // failure returns before the config server, the routers or the sharding entry are touched.
  for (auto& shard : c.Shards) {
    if (!shard) continue;
    if (auto merged = PatchClusterReplicaSet(c, *shard, patch::NewReplicaSetProcess, index); !merged) return merged;
    corvmgr::Shard record;
    record.ID = shard->Name;
    record.RS = shard->Name;
    record.Tags = shard->Tags.Present() ? shard->Tags : corvmgr::Texts::Empty();
    entry.Shards.push_back(std::move(record));
  }
  if (auto merged = PatchClusterReplicaSet(c, *c.Config, patch::NewConfigRSProcess, index); !merged) return merged;
  PatchRouters(c, index);
  // Merged last, so a replica set that fails to merge leaves no new or changed sharding entry.
  MergeShardingEntry(std::move(entry), config);
  return Ok();
}

}  // namespace

Status PatchAutomationConfig(ClusterConfig& cluster, AutomationConfig& config) {
  if (IsReplicaSetForm(cluster)) return PatchReplicaSetForm(cluster, config);
  if (IsShardedForm(cluster)) return PatchShardedForm(cluster, config);
  return Fail(ErrInvalidConfig());
}

}  // namespace tessocli::convert
