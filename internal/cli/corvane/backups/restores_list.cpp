/*
 * Builds the command that lists continuous restore jobs for one cluster. The cluster ID argument
 * is checked as an object ID inside the run step. The store is then asked for the project's jobs
 * with paging, and each job prints its ID, timestamp date and status.
 */
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"
#include "internal/validate/validate.h"
#include "tesseracirra/continuous_backup_records.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> RestoresListBuilder() {
  return cli::ListCommand(
      std::make_shared<ClusterListOpts>(),
      {.use = "list <clusterId>",
       .aliases = {"ls"},
       .shortText = "Lists restore jobs for a project and cluster.",
       .args = require::ExactArgs(1),
       .argName = "clusterId",
       .argDescription = "ID of the cluster."},
      "ID\tTIMESTAMP\tSTATUS{{range .Results}}\n{{.ID}}\t{{.Timestamp.Date}}\t{{.StatusName}}{{end}}\n",
      [](store::ContinuousJobLister& store, ClusterListOpts& opts) -> Result<tesseracirra::ContinuousJobs> {
        // An invalid ID returns its error, and the store is not called.
        if (auto valid = validate::ObjectID(opts.name); !valid) return Fail(valid.error());
        return store.ContinuousRestoreJobs(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
}

}  // namespace tessocli::corvane::backups
