#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

// Polls the cluster until its state is "IDLE".
std::unique_ptr<cmdline::Command> WatchBuilder() {
  return cli::WatchCommand(
      {.use = "watch <clusterName>",
       .shortText = "Watch for a cluster to be available.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to watch."},
      "\nCluster available.\n",
      [](store::CirraClusterDescriber& store, cli::WatchCommandOpts& opts) -> Result<bool> {
        auto cluster = store.CirraCluster(opts.ConfigProjectID(), opts.name);
        if (!cluster) return Fail(cluster.error());
        return cluster->StateName == "IDLE";
      });
}

}  // namespace tessocli::cirra::clusters
