/*
 * Builds the `delete <archiveId>` command (alias `rm`), which removes one online archive of the
 * cluster named by --clusterName. The argument is kept in Entry. It is checked as an object id in
 * a step listed ahead of cli::Confirm, then sent with the configured project to the store. The
 * success text gets the argument in its %s.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "internal/validate/validate.h"

namespace tessocli::cirra::onlinearchive {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string clusterName;

  // Rejects an argument that is not an object id, such as 'old', so the store is never asked to
  // delete it.
  Status Validate() const { return validate::ObjectID(Entry); }
};

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <archiveId>",
       .aliases = {"rm"},
       .shortText = "Delete an online archive from a cluster.",
       .args = require::ExactArgs(1),
       .argName = "archiveId",
       .argDescription = "Unique identifier of the online archive to delete."},
      "Archive '%s' deleted\n", "Archive not deleted",
      {cli::CheckScope, cli::Store, cli::Entry, cli::Check(&DeleteOpts::Validate), cli::Confirm},
      [](store::OnlineArchiveDeleter& store, DeleteOpts& opts) {
        return store.DeleteOnlineArchive(opts.ConfigProjectID(), opts.clusterName, opts.Entry);
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
