/*
 * Builds dbusers describe <name>, also get, which checks --authDB and then fetches the user from
 * that authentication database through the store, printing a USERNAME and DATABASE row.
 */
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"
#include "internal/validate/validate.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::dbusers {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string authDB;

  // Only admin and $external pass, so the flag's default, admin, always does.
  Status ValidateAuthDB() const { return validate::FlagInSlice(authDB, "authDB", {"admin", "$external"}); }
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <name>",
       .aliases = {"get"},
       .shortText = "Return a single Cirra database user for your project.",
       .args = require::ExactArgs(1),
       .argName = "username",
       .argDescription = "Username to retrieve from the Tessera database."},
      "USERNAME\tDATABASE\n{{.Username}}\t{{.DatabaseName}}\n",
      // A wrong database is the user's first mistake to hear of.
      {cli::Check(&DescribeOpts::ValidateAuthDB), cli::Printing},
      [](store::DatabaseUserDescriber& store, DescribeOpts& opts) {
        // The same three values as delete, in the same order: database, project, then the username
        // from opts.name.
        return store.DatabaseUser(opts.authDB, opts.ConfigProjectID(), opts.name);
      });
  cmd->Flags().StringVar(&opts->authDB, "authDB", "admin", cli::usage::AuthDB);
  return cmd;
}

}  // namespace tessocli::cirra::dbusers
