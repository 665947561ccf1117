/*
 * Builds the cluster delete command, also called rm, on the shared delete helper. Without --force
 * the helper asks for confirmation. It then deletes the named cluster in the configured project
 * and prints the success message or "Cluster not deleted".
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <clusterName>",
       .aliases = {"rm"},
       .shortText = "Delete a cluster from your project.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to delete."},
      "Cluster '%s' deleted\n", "Cluster not deleted",
      [](store::ClusterDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry holds the cluster name argument; "rm c1" sends DELETE for /clusters/c1.
        return store.DeleteCluster(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::clusters
