/*
 * Builds the organisations group, also reachable as orgs and org, holding one list command scoped
 * to an organisation. Its call takes the organisation from --orgId or else the profile, writing
 * that value back into the options, and asks for its events with the filters and paging.
 */
#include "internal/cli/events/events_command.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/events.h"

namespace tessocli::events {

std::unique_ptr<cmdline::Command> OrganizationsBuilder() {
  auto cmd = cli::NewGroup("organizations", "Organization operations.", {"orgs", "org"});
  cmd->Long = "List organization events.";
  cmd->AddCommand(EventsCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for an organization.",
       .longText = "To use this command, you must authenticate with a user account or an API key that has the "
                   "Organization Member role.",
       .args = require::NoArgs(), .scope = cli::Scope::kOrg},
      [](store::OrganizationEventLister& store, EventsCommandOpts& opts) {
        return store.OrganizationEvents(opts.ConfigOrgID(), opts.NewOptions());
      }));
  return cmd;
}

}  // namespace tessocli::events
