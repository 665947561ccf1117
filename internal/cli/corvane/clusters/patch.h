#pragma once
// Editing a project's automation configuration document from the cluster
// commands; waiting for the agents is cli::DeploymentWatcher.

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

// "cluster '%s' doesn't exist" unless the document holds the replica set or
// sharded cluster.
Status RequireCluster(const corvmgr::AutomationConfig& config, const std::string& name);

}  // namespace tessocli::corvane::clusters
