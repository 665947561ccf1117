#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

struct StartOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::shared_ptr<store::ClusterStarter> store;

  Status Run() {
    auto cluster = store->StartCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    return Print(*cluster);
  }
};

std::unique_ptr<cmdline::Command> StartBuilder() {
  return leaf::OutputCommand(std::make_shared<StartOpts>(),
                             {.use = "start <clusterName>",
                              .shortText = "Start a paused Tessera cluster in Cirra.",
                              .args = require::ExactArgs(1),
                              .argName = "clusterName",
                              .argDescription = "Name of the cluster to start."},
                             "Starting cluster '{{.Name}}'.\n");
}

}  // namespace tessocli::cirra::clusters
