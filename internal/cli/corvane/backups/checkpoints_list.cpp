#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"
#include "internal/store/backups.h"
#include "internal/validate/validate.h"
#include "tesseracirra/continuous_backup_records.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> CheckpointsListBuilder() {
  auto cmd = cli::ListCommand(
      std::make_shared<ClusterListOpts>(),
      {.use = "list <clusterId>",
       .aliases = {"ls"},
       .shortText = "List continuous backup checkpoints for your project.",
       .args = require::ExactArgs(1),
       .argName = "clusterId",
       .argDescription = "ID of the cluster."},
      "ID\tTIMESTAMP{{range .Results}}\n{{.ID}}\t{{.Timestamp}}{{end}}\n",
      [](store::CheckpointsLister& store, ClusterListOpts& opts) {
        return store.Checkpoints(opts.ConfigProjectID(), opts.name, opts.NewListOptions());
      });
  // The cluster is checked before the project and the store.
  cli::CheckFirst(*cmd, [](cmdline::Command&, const cmdline::ArgList& args) { return validate::ObjectID(args.at(0)); });
  return cmd;
}

}  // namespace tessocli::corvane::backups
