/*
 * Builds the `reclaimFreeSpace` command (alias `rfs`) on the shared process state command, with
 * --timestamp enabled so that the time of the reclaim can be given.
 */
#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/process_state.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> ReclaimFreeSpaceBuilder() {
  return ProcessStateCommand(
      {.use = "reclaimFreeSpace <clusterName>",
       .aliases = {"rfs"},
       .shortText = "Reclaim unused space for a cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster for which you want to reclaim free space."},
      "Are you sure you want to reclaim free space for: %s",
      // No existence check: a name of no cluster writes the document back unchanged.
      [](corvmgr::AutomationConfig& config, const ProcessStateRequest& request) {
        // An empty --processName list means the whole cluster, and an unset --timestamp arrives
        // here as an empty string.
        return atmcfg::ReclaimFreeSpaceForProcessesByClusterName(config, request.clusterName, request.timestamp,
                                                                 request.processes);
      },
      /*withTimestamp=*/true);
}

}  // namespace tessocli::corvane::clusters
