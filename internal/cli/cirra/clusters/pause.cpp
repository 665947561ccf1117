#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

struct PauseOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::shared_ptr<store::ClusterPauser> store;

  Status Run() {
    auto cluster = store->PauseCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    return Print(*cluster);
  }
};

std::unique_ptr<cmdline::Command> PauseBuilder() {
  return leaf::OutputCommand(std::make_shared<PauseOpts>(),
                             {.use = "pause <clusterName>",
                              .shortText = "Pause a running Tessera cluster in Cirra.",
                              .args = require::ExactArgs(1),
                              .argName = "clusterName",
                              .argDescription = "Name of the cluster to pause."},
                             "Pausing cluster '{{.Name}}'.\n");
}

}  // namespace tessocli::cirra::clusters
