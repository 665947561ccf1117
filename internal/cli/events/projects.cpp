/*
 * Builds the projects group with one list command scoped to a project; its call takes the project
 * from --projectId or else the profile and asks for that project's events with the shared filters
 * and paging.
 */
#include "internal/cli/events/events_command.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/events.h"

namespace tessocli::events {

std::unique_ptr<cmdline::Command> ProjectsBuilder() {
  auto cmd = cli::NewGroup("projects", "Project operations.");
  cmd->Long = "List project events.";
  cmd->AddCommand(EventsCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for a project.",
       .longText = "To use this command, you must authenticate with a user account or an API key that has the "
                   "Project Read Only role.",
       .args = require::NoArgs(), .scope = cli::Scope::kProject},
      [](store::ProjectEventLister& store, EventsCommandOpts& opts) {
        return store.ProjectEvents(opts.ConfigProjectID(), opts.NewOptions());
      }));
  return cmd;
}

}  // namespace tessocli::events
