/*
 * Defines `snapshots list` (alias ls), which fetches a page of the snapshots of the cluster named
 * by the argument and prints one table row per snapshot.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup::snapshots {

// The snapshots of the cluster named by the argument.
struct ListOpts : cli::ListCommandOpts {
  std::string name;
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      std::make_shared<ListOpts>(),
      {.use = "list <clusterName>",
       .aliases = {"ls"},
       .shortText = "List cloud backup snapshots for your project and cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the Cirra cluster that contains the snapshots you want to retrieve."},
      "ID\tTYPE\tSTATUS\tCREATED AT\tEXPIRES AT{{range .Results}}\n"
      "{{.ID}}\t{{.SnapshotType}}\t{{.Status}}\t{{.CreatedAt}}\t{{.ExpiresAt}}{{end}}\n",
      [](store::SnapshotsLister& store, ListOpts& opts) {
        // The paging flags become query keys; for example, --page 2 --limit 3 sends
        // itemsPerPage=3&pageNum=2.
        return store.Snapshots(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::backup::snapshots
