/*
 * Builds dbusers delete <username>, also rm, which confirms unless forced and deletes the user
 * through the store. It passes the --authDB value, admin by default, together with the project and
 * the username.
 */
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"

namespace tessocli::cirra::dbusers {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string authDB;  // passed on unchecked; the client refuses an empty one
};

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  auto cmd = cli::DeleteCommand(
      opts,
      {.use = "delete <username>",
       .aliases = {"rm"},
       .shortText = "Delete a database user for your project.",
       .args = require::ExactArgs(1),
       .argName = "username",
       .argDescription = "Username to delete from the Tessera database."},
      "DB user '%s' deleted\n", "DB user not deleted",
      [](store::DatabaseUserDeleter& store, DeleteOpts& opts) {
        // The authentication database comes first, then the project, then the username taken from
        // the argument.
        return store.DeleteDatabaseUser(opts.authDB, opts.ConfigProjectID(), opts.Entry);
      });
  cmd->Flags().StringVar(&opts->authDB, "authDB", "admin", cli::usage::AuthDB);
  return cmd;
}

}  // namespace tessocli::cirra::dbusers
