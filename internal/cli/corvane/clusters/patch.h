#pragma once
// The two patterns the manager commands share: editing a project's automation
// configuration document, and waiting until the agents reach its goal.

#include <functional>
#include <string>

#include "internal/cli/watch_opts.h"
#include "internal/errors/error.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
}
namespace tessocli::store {
class AutomationPatcher;
class AutomationStatusGetter;
}  // namespace tessocli::store

namespace tessocli::corvane::clusters {

// The edit of one command; an error ends the command before anything is written.
using Edit = std::function<Status(corvmgr::AutomationConfig&)>;

// Reads the project's document, edits it, writes it back whole and tells on
// the process's standard output where the change can be followed:
//
//   return PatchAutomationConfig(store, opts.ConfigProjectID(), [&](corvmgr::AutomationConfig& c) {
//     return atmcfg::RestartProcessesByClusterName(c, opts.clusterName, opts.processes);
//   });
Status PatchAutomationConfig(store::AutomationPatcher& store, const std::string& project, const Edit& edit);

// One poll of the agents' progress: done once every process status has
// reached the status's goal version (at once when none is listed).
cli::Watcher ClusterWatcher(store::AutomationStatusGetter& store, std::string project);

// "cluster '%s' doesn't exist" unless the document holds the replica set or
// sharded cluster.
Status RequireCluster(const corvmgr::AutomationConfig& config, const std::string& name);

}  // namespace tessocli::corvane::clusters
