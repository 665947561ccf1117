#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/livemigrations/livemigrations.h"
#include "internal/store/live_migrations.h"

namespace tessocli::corvane::livemigrations {

// The entry is the organisation itself (--orgId, else the profile's): the
// command takes no argument.
std::unique_ptr<cmdline::Command> LinkDeleteBuilder() {
  return cli::DeleteCommand(
      std::make_shared<cli::DeleteCommandOpts>(),
      {.use = "delete", .aliases = {"rm"}, .shortText = "Delete one link-token.", .longText = kLinkLong,
       .scope = cli::Scope::kOrg},
      "Link-token %s successfully deleted\n", "Link-token not deleted",
      {cli::CheckScope, cli::Store, cli::Entry(&cli::GlobalOpts::ConfigOrgID), cli::Confirm},
      [](store::LinkTokenDeleter& store, cli::DeleteCommandOpts& opts) { return store.DeleteLinkToken(opts.Entry); });
}

}  // namespace tessocli::corvane::livemigrations
