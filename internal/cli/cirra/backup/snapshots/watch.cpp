/*
 * Defines `snapshots watch`, which gives WatchCommand a check that fetches the snapshot and
 * reports whether it is done. The overload without arguments builds its own WatchOpts.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/cirra/backup/snapshots/watch.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup::snapshots {

// Polls the snapshot until its status is exactly "completed" or "failed"; the
// text that follows is the same for both.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts) {
  auto cmd = cli::WatchCommand(
      opts,
      {.use = "watch <snapshotId>",
       .shortText = "Watch for a snapshot to be available.",
       .args = require::ExactArgs(1),
       .argName = "snapshotId",
       .argDescription = "Unique identifier of the snapshot you want to watch."},
      "\nSnapshot changes completed.\n",
      [](store::SnapshotsDescriber& store, WatchOpts& opts) -> Result<bool> {
        auto snapshot = store.Snapshot(opts.ConfigProjectID(), opts.clusterName, opts.name);
        if (!snapshot) return Fail(snapshot.error());
        // The comparison is exact, so "Completed" or an empty status keeps polling. A fetch error
        // ends the watch with that error.
        return snapshot->Status == "completed" || snapshot->Status == "failed";
      });
  AddRequiredClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

// Tests call the other overload to supply their own options.
std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<WatchOpts>()); }

}  // namespace tessocli::cirra::backup::snapshots
