#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/delete_opts.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::clusters {

struct DeleteOpts : cli::GlobalOpts {
  std::shared_ptr<cli::DeleteOpts> deleteOpts = std::make_shared<cli::DeleteOpts>(
      cli::DeleteOpts::NewDeleteOpts("Cluster '%s' deleted\n", "Cluster not deleted"));
  std::shared_ptr<store::ClusterDeleter> store;

  Status Run() {
    return deleteOpts->Delete(
        [this](const std::string& project, const std::string& name) {
          return store->DeleteCluster(project, name);
        },
        ConfigProjectID());
  }
};

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return leaf::DeleteCommand(std::make_shared<DeleteOpts>(),
                             {.use = "delete <clusterName>",
                              .aliases = {"rm"},
                              .shortText = "Delete a cluster from your project.",
                              .args = require::ExactArgs(1),
                              .argName = "clusterName",
                              .argDescription = "Name of the cluster to delete."});
}

}  // namespace tessocli::cirra::clusters
