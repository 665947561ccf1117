/*
 * Builds the `restart` command on the shared process state command: after confirmation, it
 * restarts the cluster's processes, or only those given with --processName.
 */
#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/cli/corvane/clusters/process_state.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> RestartBuilder() {
  return ProcessStateCommand(
      {.use = "restart <clusterName>",
       .shortText = "Restart a cluster for your project.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster you want to restart."},
      "Are you sure you want to restart: %s",
      [](corvmgr::AutomationConfig& config, const ProcessStateRequest& request) -> Status {
        // Unlike reclaimFreeSpace, an unknown name fails here, so the document is not written
        // back.
        if (auto exists = RequireCluster(config, request.clusterName); !exists) return exists;
        return atmcfg::RestartProcessesByClusterName(config, request.clusterName, request.processes);
      });
}

}  // namespace tessocli::corvane::clusters
