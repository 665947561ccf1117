#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "corvmgr/hosts_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/cli/require/require.h"
#include "internal/store/hosts.h"
#include "internal/wire/present.h"

namespace tessocli::corvane::clusters {
namespace {

struct ClusterDeleteOpts : cli::GlobalOpts, cli::WatchOpts, cli::DeleteOpts {};

// The ports of each host name whose process belongs to the replica set or
// sharded cluster `name`, each port once, in the order found.
using HostPorts = std::map<std::string, std::vector<std::int64_t>>;

// The replica sets and clusters whose processes are the cluster's, each with
// its rank: `name` first, then the shards' replica sets in order, then the
// config server's.
std::unordered_map<std::string_view, std::size_t> ClusterParts(const corvmgr::AutomationConfig& config,
                                                               const std::string& name) {
  std::unordered_map<std::string_view, std::size_t> rank{{name, 0}};
  for (const auto& sharded : wire::PresentElements(config.Sharding)) {
    if (sharded.Name != name) continue;
    for (const auto& shard : wire::PresentElements(sharded.Shards)) rank.try_emplace(shard.RS, rank.size());
    rank.try_emplace(sharded.ConfigServerReplica, rank.size());
    break;
  }
  return rank;
}

// One pass over the processes, however many shards: the ports come in the
// order of the parts' ranks, then of the document.
HostPorts ClusterHosts(const corvmgr::AutomationConfig& config, const std::string& name) {
  const auto rank = ClusterParts(config, name);
  auto rank_of = [&](std::string_view part) {
    auto found = rank.find(part);
    return found == rank.end() ? rank.size() : found->second;
  };
  std::vector<std::pair<std::size_t, const corvmgr::Process*>> found;
  for (const auto& p : wire::PresentElements(config.Processes)) {
    const auto& replication = p.Args26.Replication;
    const std::size_t first = std::min(rank_of(p.Cluster), replication ? rank_of(replication->ReplSetName) : rank.size());
    if (first < rank.size()) found.emplace_back(first, &p);
  }
  std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
  HostPorts hosts;
  std::set<std::pair<std::string_view, std::int64_t>> seen;
  for (const auto& [_, p] : found) {
    if (seen.emplace(p->Hostname, p->Args26.NET.Port).second) hosts[p->Hostname].push_back(p->Args26.NET.Port);
  }
  return hosts;
}

// The monitoring identifiers of the cluster's hosts, each once, even when
// several processes share a host and port.
Result<std::vector<std::string>> HostIDs(store::AmbrelClustersDeleter& store, const std::string& project,
                                         const std::string& name) {
  auto config = store.GetAutomationConfig(project);
  if (!config) return Fail(config.error());
  std::vector<std::string> ids;
  std::unordered_set<std::string> seen;
  for (const auto& [hostname, ports] : ClusterHosts(*config, name)) {
    for (std::int64_t port : ports) {
      auto host = store.HostByHostname(project, hostname, port);
      if (!host) return Fail(host.error());
      if (seen.insert(host->ID).second) ids.push_back(host->ID);
    }
  }
  if (ids.empty()) return Fail(Error(fmt::format("cluster '{}' doesn't exist", name)));
  return ids;
}

// Reads the document, edits it, writes it back and waits for the agents.
Status EditAndWait(store::AmbrelClustersDeleter& store, ClusterDeleteOpts& opts, const std::string& project,
                   const Edit& edit) {
  auto config = store.GetAutomationConfig(project);
  if (!config) return Fail(config.error());
  if (auto edited = edit(*config); !edited) return edited;
  if (auto written = store.UpdateAutomationConfig(project, *config); !written) return Fail(written.error());
  return opts.Watch(cli::DeploymentWatcher(store, project));
}

Status DeleteCluster(store::AmbrelClustersDeleter& store, ClusterDeleteOpts& opts) {
  const std::string project = opts.ConfigProjectID();
  const std::string& name = opts.Entry;
  auto ids = HostIDs(store, project, name);
  if (!ids) return Fail(ids.error());
  auto shutdown = [&](corvmgr::AutomationConfig& config) -> Status {
    if (auto exists = RequireCluster(config, name); !exists) return exists;
    atmcfg::Shutdown(config, name);
    return Ok();
  };
  if (auto done = EditAndWait(store, opts, project, shutdown); !done) return done;
  auto remove = [&](corvmgr::AutomationConfig& config) -> Status {
    atmcfg::RemoveByClusterName(config, name);
    return Ok();
  };
  if (auto done = EditAndWait(store, opts, project, remove); !done) return done;
  for (const auto& id : *ids) {
    if (auto stopped = store.StopMonitoring(project, id); !stopped) return Fail(stopped.error());
  }
  std::cout << "Cluster deleted\n" << std::flush;
  return Ok();
}

}  // namespace

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<ClusterDeleteOpts>();
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "delete <name>",
       .aliases = {"rm"},
       .shortText = "Completely removes a cluster from your project.",
       .args = require::ExactArgs(1)},
      {cli::CheckScope, cli::Store, cli::Entry, cli::Output(""), cli::Confirm},
      [](store::AmbrelClustersDeleter& store, ClusterDeleteOpts& opts) -> Status {
        if (!opts.Confirm) return Ok();
        return DeleteCluster(store, opts);
      });
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::clusters
