/*
 * Defines `restores list` (alias ls), which fetches the restore jobs of the cluster named by the
 * argument and prints one table row per job, using the paging options of ListCommandOpts.
 */
#include "internal/cli/cirra/backup/backup.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup {

// The restore jobs of the cluster named by the argument.
struct RestoresListOpts : cli::ListCommandOpts {
  // The cluster name from the argument; it goes into the request path.
  std::string name;
};

std::unique_ptr<cmdline::Command> RestoresListBuilder() {
  return cli::ListCommand(
      std::make_shared<RestoresListOpts>(),
      {.use = "list <clusterName>",
       .aliases = {"ls"},
       .shortText = "List cloud backup restore jobs for your project and cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the Cirra cluster for which you want to retrieve restore jobs."},
      "ID\tSNAPSHOT\tCLUSTER\tTYPE\tEXPIRES AT{{range .Results}}\n"
      "{{.ID}}\t{{.SnapshotID}}\t{{.TargetClusterName}}\t{{.DeliveryType}}\t{{.ExpiresAt}}{{end}}\n",
      [](store::RestoreJobsLister& store, RestoresListOpts& opts) {
        // The project comes from the configuration and the paging from NewListOptions.
        return store.RestoreJobs(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::backup
