/*
 * Deletes one database user from a project's automation configuration. AutomationPatchCommand runs
 * the patching, entry and confirmation steps and asks Confirmed whether to go on. The callback
 * then removes the user matching both the argument and --authDB (admin by default) through
 * atmcfg::RemoveUser, and the configuration is written back.
 */
#include <ostream>

#include "atmcfg/atmcfg.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/corvane/dbusers/dbusers.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::dbusers {

struct DeleteOpts : cli::DeleteCommandOpts {
  std::string authDB;

  // A declined question reads and writes nothing.
  Result<bool> Confirmed(std::ostream& out) {
    if (!Confirm) out << FailMessage() << '\n';
    return Confirm;
  }
};

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  auto opts = std::make_shared<DeleteOpts>();
  // Assigning through the base reference sets only the shared delete options, including the
  // message printed on decline, and leaves authDB alone.
  static_cast<cli::DeleteOpts&>(*opts) = cli::DeleteOpts::NewDeleteOpts("", "DB user not deleted");
  auto cmd = cli::AutomationPatchCommand(
      opts,
      {.use = "delete <username>", .aliases = {"rm"}, .shortText = "Delete a database user for your project.",
       .args = require::ExactArgs(1)},
      {cli::Patching, cli::Entry, cli::Confirm}, &DeleteOpts::Confirmed,
      [](DeleteOpts& opts, corvmgr::AutomationConfig& config) {
        return atmcfg::RemoveUser(config, opts.Entry, opts.authDB);
      });
  cmd->Flags().StringVar(&opts->authDB, "authDB", kDefaultAuthDB, cli::usage::AuthDB);
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::dbusers
