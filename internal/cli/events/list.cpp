#include <fmt/format.h>

#include "internal/cli/events/events_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/events.h"

namespace tessocli::events {

namespace {

// The older list takes its identifiers from its flags alone: no profile
// value, no form check.
Status CheckChoice(const cli::GlobalOpts& opts) {
  if (!opts.OrgID.empty() && !opts.ProjectID.empty()) {
    return Fail(fmt::format("both --{} and --{} set", "projectId", "orgId"));
  }
  if (opts.OrgID.empty() && opts.ProjectID.empty()) {
    return Fail(fmt::format("--{} or --{} must be set", "projectId", "orgId"));
  }
  return Ok();
}

constexpr const char* kDeprecation =
    "  \n  To return project events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events projects list [--projectId <projectId>]\n\n"
    "  To return organization events prefer\n"
    "  $ tessocli cirra|corvane|ambrel events organizations list [--orgId <orgId>]\n";

}  // namespace

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<EventsCommandOpts>();
  auto cmd = EventsCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for an organization or project.",
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      [](store::EventLister& store, EventsCommandOpts& opts) {
        if (!opts.OrgID.empty()) return store.OrganizationEvents(opts.OrgID, opts.NewOptions());
        return store.ProjectEvents(opts.ProjectID, opts.NewOptions());
      });
  cmd->Deprecated = kDeprecation;
  // The choice between the two comes before everything else.
  cmd->PreRunE = [opts, checks = std::move(cmd->PreRunE)](cmdline::Command& c, const cmdline::ArgList& args) {
    if (auto chosen = CheckChoice(*opts); !chosen) return chosen;
    return checks(c, args);
  };
  cli::AddProjectIDFlag(*cmd, *opts);
  cli::AddOrgIDFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::events
