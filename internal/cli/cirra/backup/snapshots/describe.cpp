/*
 * Defines `snapshots describe`, which fetches one snapshot by the ID argument from the cluster
 * given by the required --clusterName and prints it as a one-row table.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup::snapshots {

// The snapshot named by the argument, in the cluster of --clusterName.
struct DescribeOpts : cli::DescribeCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <snapshotId>",
       .shortText = "Get a specific snapshot for your project.",
       .args = require::ExactArgs(1),
       .argName = "snapshotId",
       .argDescription = "Unique identifier of the snapshot you want to retrieve."},
      "ID\tSNAPSHOT TYPE\tTYPE\tDESCRIPTION\tEXPIRES AT\n"
      "{{.ID}}\t{{.SnapshotType}}\t{{.Type}}\t{{.Description}}\t{{.ExpiresAt}}\n",
      [](store::SnapshotsDescriber& store, DescribeOpts& opts) {
        // name is the snapshot ID argument and clusterName is the flag value.
        return store.Snapshot(opts.ConfigProjectID(), opts.clusterName, opts.name);
      });
  // Added after construction; without the flag, the command stops with a required-flag error
  // before any request.
  AddRequiredClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::backup::snapshots
