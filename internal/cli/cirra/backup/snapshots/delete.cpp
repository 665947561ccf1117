/*
 * Defines `snapshots delete` (alias rm), which asks for confirmation and then deletes one snapshot
 * of the cluster given by the required --clusterName; --force skips the question.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"

namespace tessocli::cirra::backup::snapshots {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string clusterName;
};

// The question is asked in the run step, so a missing --clusterName is
// reported before anything is asked.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  // Assigns only the DeleteOpts base, which sets the two messages and leaves clusterName as it is.
  // The %s takes the snapshot ID, as in "Snapshot 's1' deleted".
  static_cast<cli::DeleteOpts&>(*opts) =
      cli::DeleteOpts::NewDeleteOpts("Snapshot '%s' deleted\n", "Snapshot not deleted");
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "delete <snapshotId>",
       .aliases = {"rm"},
       .shortText = "Delete a backup snapshot.",
       .args = require::ExactArgs(1),
       .argName = "snapshotId",
       .argDescription = "Unique identifier of the snapshot you want to delete."},
      {cli::CheckScope, cli::Store, cli::Streams, cli::Entry},
      [](store::SnapshotsDeleter& store, DeleteOpts& opts) -> Status {
        // A failed prompt ends the run before any delete request is made.
        if (auto asked = opts.Prompt(); !asked) return asked;
        // The lambda adapts the store's call to the shape Delete invokes, with the project and
        // cluster passed alongside.
        return opts.Delete([&](const std::string& project, const std::string& cluster, const std::string& id) {
          return store.DeleteSnapshot(project, cluster, id);
        }, opts.ConfigProjectID(), opts.clusterName);
      });
  cli::AddForceFlag(*cmd, *opts);
  // A missing --clusterName fails the flag check, so the user is never asked.
  AddRequiredClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::backup::snapshots
