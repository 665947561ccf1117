/*
 * Builds the loadSampleData command. It asks the store to start a sample data load for the named
 * cluster in the configured project and prints the job ID from the reply.
 */
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

// Starts loading the sample data set; the job is printed, not waited for.
std::unique_ptr<cmdline::Command> LoadSampleDataBuilder() {
  return cli::DescribeCommand(
      {.use = "loadSampleData <clusterName>",
       .shortText = "Load sample data into a Tessera cluster in Cirra.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster for which you want to load sample data."},
      "Sample Data Job {{.ID}} created.\n",
      [](store::SampleDataAdder& store, cli::DescribeCommandOpts& opts) {
        // Per the e2e routes, this request goes to the v1.0 API path, not the v1.5 path that the
        // cluster calls use.
        return store.AddSampleData(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::cirra::clusters
