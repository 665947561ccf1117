#include <fmt/format.h>

#include <iostream>
#include <map>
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
// sharded cluster `name`.
using HostPorts = std::map<std::string, std::vector<std::int64_t>>;

void AddProcessesOf(const corvmgr::AutomationConfig& config, const std::string& name, HostPorts& hosts) {
  for (const auto& p : wire::PresentElements(config.Processes)) {
    const auto& replication = p.Args26.Replication;
    if (p.Cluster == name || (replication && replication->ReplSetName == name)) {
      auto& ports = hosts[p.Hostname];
      if (std::ranges::find(ports, p.Args26.NET.Port) == ports.end()) ports.push_back(p.Args26.NET.Port);
    }
  }
}

HostPorts ClusterHosts(const corvmgr::AutomationConfig& config, const std::string& name) {
  HostPorts hosts;
  AddProcessesOf(config, name, hosts);
  for (const auto& sharded : wire::PresentElements(config.Sharding)) {
    if (sharded.Name != name) continue;
    for (const auto& shard : wire::PresentElements(sharded.Shards)) AddProcessesOf(config, shard.RS, hosts);
    AddProcessesOf(config, sharded.ConfigServerReplica, hosts);
    break;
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
  for (const auto& [hostname, ports] : ClusterHosts(*config, name)) {
    for (std::int64_t port : ports) {
      auto host = store.HostByHostname(project, hostname, port);
      if (!host) return Fail(host.error());
      if (std::ranges::find(ids, host->ID) == ids.end()) ids.push_back(host->ID);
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
