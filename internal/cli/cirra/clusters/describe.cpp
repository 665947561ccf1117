/*
 * Builds the cluster describe command, also called get. It fetches one cluster by name from the
 * configured project. It prints ID, name, version and state as tab-separated cells, which appear
 * as aligned columns in the e2e output.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <clusterName>",
       .aliases = {"get"},
       .shortText = "Describe a cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to retrieve."},
      "ID\tNAME\tTDB VER\tSTATE\n"
      "{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}\n",
      [](store::CirraClusterDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.CirraCluster(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::clusters
