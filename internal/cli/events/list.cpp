/*
 * Builds the older combined events list: it needs exactly one of --orgId and --projectId, asks for
 * the organisation's or the project's events to match, and carries a deprecation notice naming the
 * two newer lists.
 */
#include <fmt/format.h>

#include "internal/cli/events/events_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/events.h"

namespace tessocli::events {

namespace {

struct ListOpts : EventsCommandOpts {
  // The older list takes its identifiers from its flags alone: no profile
  // value, no form check.
  Status CheckChoice() const {
    if (!OrgID.empty() && !ProjectID.empty()) {
      return Fail(fmt::format("both --{} and --{} set", "projectId", "orgId"));
    }
    // With both of these cases refused, the call below finds exactly one identifier set.
    if (OrgID.empty() && ProjectID.empty()) {
      return Fail(fmt::format("--{} or --{} must be set", "projectId", "orgId"));
    }
    return Ok();
  }
};

constexpr const char* kDeprecation =
    "  \n  To return project events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events projects list [--projectId <projectId>]\n\n"
    "  To return organization events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events organizations list [--orgId <orgId>]\n";

}  // namespace

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  auto cmd = EventsCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for an organization or project.",
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      // The choice between the two comes before everything else.
      {cli::Check(&ListOpts::CheckChoice), cli::Printing},
      [](store::EventLister& store, EventsCommandOpts& opts) {
        // An organisation wins when set; once CheckChoice has passed, reaching the project branch
        // means --projectId alone was given.
        if (!opts.OrgID.empty()) return store.OrganizationEvents(opts.OrgID, opts.NewOptions());
        return store.ProjectEvents(opts.ProjectID, opts.NewOptions());
      });
  cmd->Deprecated = kDeprecation;
  // Both flags bind to the same opts that CheckChoice and the call read.
  cli::AddProjectIDFlag(*cmd, *opts);
  cli::AddOrgIDFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::events
