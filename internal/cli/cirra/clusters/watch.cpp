/*
 * Builds the watch command. It repeatedly checks the named cluster through ClusterIdle and prints
 * the availability message once the check is true. ClusterIdle is true only for the exact state
 * name "IDLE" and fails with the store's error. The repeating and the dots come from WatchCommand.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

Result<bool> ClusterIdle(store::CirraClusterDescriber& store, const std::string& project, const std::string& name) {
  auto cluster = store.CirraCluster(project, name);
  if (!cluster) return Fail(cluster.error());
  // The comparison is exact and case-sensitive; a state such as "CREATING" keeps the watch going.
  return cluster->StateName == "IDLE";
}

// Polls the cluster until its state is "IDLE".
std::unique_ptr<cmdline::Command> WatchBuilder() {
  return cli::WatchCommand(
      {.use = "watch <clusterName>",
       .shortText = "Watch for a cluster to be available.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to watch."},
      "\nCluster available.\n",
      [](store::CirraClusterDescriber& store, cli::WatchCommandOpts& opts) {
        return ClusterIdle(store, opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::clusters
