/*
 * Builds all three event lists in one file: a local options record carrying the older list's
 * either-or check, two helpers that make a list command with the event table and filter flags, and
 * the builders of the combined list and of the organisation and project groups. The combined list
 * puts its check in front of the pre-run its list command already has; the group lists take their
 * identifier from the flag or else the profile.
 */
#include <fmt/format.h>

#include "internal/cli/command_builders.h"
#include "internal/cli/events/events.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/events.h"

namespace tessocli::events {

namespace {

struct EventsCommandOpts : cli::ListCommandOpts, EventListOpts {
  // *this supplies both the paging and the filters.
  tesseracirra::EventListOptions NewOptions() const { return NewEventListOptions(*this); }

  // The older list takes its identifiers from its flags alone: no profile
  // value, no form check.
  Status CheckChoice() const {
    // Both given is refused: the call below reads OrgID first and would drop the project.
    if (!OrgID.empty() && !ProjectID.empty()) {
      return Fail(fmt::format("both --{} and --{} set", "projectId", "orgId"));
    }
    if (OrgID.empty() && ProjectID.empty()) {
      return Fail(fmt::format("--{} or --{} must be set", "projectId", "orgId"));
    }
    return Ok();
  }
};

template <class Call>
std::unique_ptr<cmdline::Command> EventsCommand(std::shared_ptr<EventsCommandOpts> opts, const cli::Texts& texts,
                                                Call call) {
  // ListCommand gets no pre-run steps here; the combined list adds its own check afterwards by
  // wrapping PreRunE.
  auto cmd = cli::ListCommand(opts, texts, kEventsTemplate, std::move(call));
  opts->AddFilterFlags(*cmd);
  return cmd;
}
template <class Call>
std::unique_ptr<cmdline::Command> EventsCommand(const cli::Texts& texts, Call call) {
  return EventsCommand(std::make_shared<EventsCommandOpts>(), texts, std::move(call));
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
        // OrgID wins when set; CheckChoice has already made sure exactly one identifier is given.
        if (!opts.OrgID.empty()) return store.OrganizationEvents(opts.OrgID, opts.NewOptions());
        return store.ProjectEvents(opts.ProjectID, opts.NewOptions());
      });
  cmd->Deprecated = kDeprecation;
  // The choice between the two comes before everything else.
  cmd->PreRunE = [opts, checks = std::move(cmd->PreRunE)](cmdline::Command& c, const cmdline::ArgList& args) {
    // The choice check runs first and its error is returned unchanged; only when it passes does
    // the captured pre-run run, with the same command and words.
    if (auto chosen = opts->CheckChoice(); !chosen) return chosen;
    return checks(c, args);
  };
  // The wrapped PreRunE holds opts by shared pointer, so the fields these flags bind stay alive as
  // long as the command does.
  cli::AddProjectIDFlag(*cmd, *opts);
  cli::AddOrgIDFlag(*cmd, *opts);
  return cmd;
}

std::unique_ptr<cmdline::Command> OrganizationsBuilder() {
  auto cmd = cli::NewGroup("organizations", "Organization operations.", {"orgs", "org"});
  cmd->Long = "List organization events.";
  cmd->AddCommand(EventsCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for an organization.",
       .longText = "To use this command, you must authenticate with a user account or an API key that has the "
                   "Organization Member role.",
       .args = require::NoArgs(), .scope = cli::Scope::kOrg},
      [](store::OrganizationEventLister& store, EventsCommandOpts& opts) {
        // ConfigOrgID writes the profile's organisation into OrgID when the flag was empty, and
        // does no form check.
        return store.OrganizationEvents(opts.ConfigOrgID(), opts.NewOptions());
      }));
  return cmd;
}

std::unique_ptr<cmdline::Command> ProjectsBuilder() {
  auto cmd = cli::NewGroup("projects", "Project operations.");
  cmd->Long = "List project events.";
  cmd->AddCommand(EventsCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "Return all events for a project.",
       .longText = "To use this command, you must authenticate with a user account or an API key that has the "
                   "Project Read Only role.",
       .args = require::NoArgs(), .scope = cli::Scope::kProject},
      [](store::ProjectEventLister& store, EventsCommandOpts& opts) {
        // The project works the same way: flag first, then the profile, with no form check here.
        return store.ProjectEvents(opts.ConfigProjectID(), opts.NewOptions());
      }));
  return cmd;
}

}  // namespace tessocli::events
