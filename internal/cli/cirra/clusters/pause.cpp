/*
 * Builds the pause command. It asks the store to pause the named cluster and prints the name from
 * the cluster the store returns. In the e2e test, the request is a PATCH whose body holds only
 * paused set to true.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> PauseBuilder() {
  return cli::DescribeCommand(
      {.use = "pause <clusterName>",
       .shortText = "Pause a running Tessera cluster in Cirra.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to pause."},
      "Pausing cluster '{{.Name}}'.\n",
      [](store::ClusterPauser& store, cli::DescribeCommandOpts& opts) {
        return store.PauseCluster(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::clusters
