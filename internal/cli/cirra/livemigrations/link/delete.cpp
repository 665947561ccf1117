/*
 * Builds `liveMigrations link delete` (alias rm), which asks for confirmation and then deletes the
 * organisation's link-token, using the organisation ID as the deleted entry.
 */
#include "internal/cli/cirra/livemigrations/link/link.h"
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/command_builders.h"
#include "internal/store/live_migrations.h"

namespace tessocli::cirra::livemigrations::link {

// The entry is the organisation itself: the command takes no argument.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  // The steps run in the listed order: scope check, store, entry taken from ConfigOrgID, then
  // confirmation; answering n prints the not-deleted text and sends no request.
  return cli::DeleteCommand(
      std::make_shared<cli::DeleteCommandOpts>(),
      {.use = "delete",
       .aliases = {"rm"},
       .shortText = "Delete one link-token.",
       .longText = options::kOwnerRoleNote,
       .scope = cli::Scope::kOrg},
      "Link-token %s successfully deleted\n", "Link-token not deleted",
      {cli::CheckScope, cli::Store, cli::Entry(&cli::GlobalOpts::ConfigOrgID), cli::Confirm},
      [](store::LinkTokenDeleter& store, cli::DeleteCommandOpts& opts) { return store.DeleteLinkToken(opts.Entry); });
}

}  // namespace tessocli::cirra::livemigrations::link
