/*
 * Builds the delete command for the organisation's link token. The options are reset to the
 * link-token delete texts. The pre-run step sets the entry to the configured organisation and asks
 * for confirmation. The run step passes that entry to the store's link-token deletion. --force is
 * bound to the same options object, so the prompt step can read it.
 */
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/liveMigrations/livemigrations.h"
#include "internal/store/live_migrations.h"

namespace tessocli::corvane::livemigrations {

// The entry is the organisation itself (--orgId, else the profile's): the
// command takes no argument.
std::unique_ptr<cmdline::Command> LinkDeleteBuilder() {
  auto opts = std::make_shared<cli::DeleteCommandOpts>();
  // Only the DeleteOpts part of the shared options is replaced, keeping the rest. The %s in the
  // success text is filled with the entry, which here is the organisation ID.
  static_cast<cli::DeleteOpts&>(*opts) =
      cli::DeleteOpts::NewDeleteOpts("Link-token %s successfully deleted\n", "Link-token not deleted");
  auto cmd = cli::builder::Assemble<store::LinkTokenDeleter>(
      opts,
      {.use = "delete", .aliases = {"rm"}, .shortText = "Delete one link-token.", .longText = kLinkLong,
       .scope = cli::Scope::kOrg},
      [opts](cmdline::Command& c, const cmdline::ArgList&) {
        // The question is read from and written to the command's own streams, which is how a test
        // can answer it with "n".
        opts->SetStreams(c.InOrStdin(), c.OutOrStdout());
        opts->Entry = opts->ConfigOrgID();
        return opts->Prompt();
      },
      [opts](store::LinkTokenDeleter& store) -> Status {
        // Delete supplies the entry as `org`, so the request targets the organisation set in the
        // pre-run step.
        return opts->Delete([&](const std::string& org) { return store.DeleteLinkToken(org); });
      });
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::livemigrations
