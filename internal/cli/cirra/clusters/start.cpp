/*
 * Builds the start command. It asks the store to start the named cluster and prints the name from
 * the returned cluster. In the e2e test, the PATCH body spells out paused set to false, not an
 * empty body.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> StartBuilder() {
  return cli::DescribeCommand(
      {.use = "start <clusterName>",
       .shortText = "Start a paused Tessera cluster in Cirra.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to start."},
      "Starting cluster '{{.Name}}'.\n",
      [](store::ClusterStarter& store, cli::DescribeCommandOpts& opts) {
        return store.StartCluster(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::clusters
