/*
 * Defines `snapshots create` (alias take), which asks the service for an on-demand snapshot of the
 * cluster named by the argument and prints the new snapshot's ID. The request carries a required
 * description and a retention in days.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup::snapshots {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string desc;
  // One day unless --retention is given; the e2e test shows that a retention of 0 leaves the key
  // out of the request body.
  std::int64_t retentionInDays = 1;
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <clusterName>",
       .aliases = {"take"},
       .shortText = "Create a backup snapshot for your project and cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the Cirra cluster whose snapshot you want to restore."},
      "Snapshot '{{.ID}}' created.\n",
      [](store::SnapshotsCreator& store, CreateOpts& opts) {
        tesseracirra::CloudProviderSnapshot request{.RetentionInDays = opts.retentionInDays,
                                                    .Description = opts.desc};
        // name holds the cluster argument.
        return store.CreateSnapshot(opts.ConfigProjectID(), opts.name, request);
      });
  cmd->Flags().StringVar(&opts->desc, "desc", "", "Description of the on-demand snapshot.");
  (void)cmd->MarkFlagRequired("desc");
  cmd->Flags().Int64Var(&opts->retentionInDays, "retention", 1,
                        "Number of days that Cirra keeps the on-demand snapshot.");
  return cmd;
}

}  // namespace tessocli::cirra::backup::snapshots
