/*
 * Builds the command that lists continuous backup checkpoints for one cluster. The cluster ID is
 * held in name and is checked as an object ID before output is set up. The store is then asked for
 * that project's checkpoints, with the paging options taken from the list options. Each result
 * prints as an ID and timestamp row.
 */
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"
#include "internal/validate/validate.h"
#include "tesseracirra/continuous_backup_records.h"

namespace tessocli::corvane::backups {
namespace {

struct CheckpointsListOpts : ClusterListOpts {
  // Returns the status from validate::ObjectID unchanged, so a malformed cluster ID fails with
  // that error.
  Status ValidateClusterID() const { return validate::ObjectID(name); }
};

}  // namespace

std::unique_ptr<cmdline::Command> CheckpointsListBuilder() {
  return cli::ListCommand(
      std::make_shared<CheckpointsListOpts>(),
      {.use = "list <clusterId>",
       .aliases = {"ls"},
       .shortText = "List continuous backup checkpoints for your project.",
       .args = require::ExactArgs(1),
       .argName = "clusterId",
       .argDescription = "ID of the cluster."},
      "ID\tTIMESTAMP{{range .Results}}\n{{.ID}}\t{{.Timestamp}}{{end}}\n",
      // The cluster is checked before the project and the store.
      {cli::Check(&CheckpointsListOpts::ValidateClusterID), cli::Printing},
      [](store::CheckpointsLister& store, CheckpointsListOpts& opts) {
        // The project comes from the configuration, not from an argument; the one positional
        // argument is the cluster.
        return store.Checkpoints(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
}

}  // namespace tessocli::corvane::backups
