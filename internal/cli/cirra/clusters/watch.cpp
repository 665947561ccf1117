#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/cli/watch_opts.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {

// Polls the cluster until its state is "IDLE".
struct WatchOpts : cli::GlobalOpts, cli::WatchOpts {
  std::string name;
  std::shared_ptr<store::CirraClusterDescriber> store;

  Result<bool> IsAvailable() {
    auto cluster = store->CirraCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    return cluster->StateName == "IDLE";
  }

  Status Run() {
    if (auto watched = Watch([this] { return IsAvailable(); }); !watched) return watched;
    return PrintNothing();
  }
};

std::unique_ptr<cmdline::Command> WatchBuilder() {
  return leaf::WatchCommand(std::make_shared<WatchOpts>(),
                            {.use = "watch <clusterName>",
                             .shortText = "Watch for a cluster to be available.",
                             .args = require::ExactArgs(1),
                             .argName = "clusterName",
                             .argDescription = "Name of the cluster to watch."},
                            "\nCluster available.\n");
}

}  // namespace tessocli::cirra::clusters
