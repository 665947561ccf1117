#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/delete_opts.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"

namespace tessocli::cirra::clusters {

struct DeleteOpts : cli::GlobalOpts {
  std::shared_ptr<cli::DeleteOpts> deleteOpts =
      std::make_shared<cli::DeleteOpts>(cli::DeleteOpts::NewDeleteOpts("Cluster '%s' deleted\n", "Cluster not deleted"));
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
  auto opts = std::make_shared<DeleteOpts>();
  auto cmd = leaf::NewCommand({.use = "delete <clusterName>",
                               .aliases = {"rm"},
                               .shortText = "Delete a cluster from your project.",
                               .args = require::ExactArgs(1),
                               .argName = "clusterName",
                               .argDescription = "Name of the cluster to delete."});
  cmd->PreRunE = [opts](cmdline::Command& c, const cmdline::ArgList& args) -> Status {
    if (auto ready = leaf::PreRunWithoutOutput(*opts, c); !ready) return ready;
    opts->deleteOpts->Entry = args[0];
    return opts->deleteOpts->Prompt();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  cmd->Flags().BoolVar(&opts->deleteOpts->Confirm, cli::flag::Force, false, cli::usage::Force);
  leaf::AddProjectIDFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::clusters
