/*
 * Assembles the events group from its three list builders, and lets the shared filter record bind
 * its three flags and merge their values with a command's paging.
 */
#include "internal/cli/events/events.h"

#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::events {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("events", "Manage events for your organization or project.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(OrganizationsBuilder());
  cmd->AddCommand(ProjectsBuilder());
  return cmd;
}

tesseracirra::EventListOptions EventListOpts::NewEventListOptions(const cli::ListOpts& paging) const {
  return {.ListOptions = paging.NewListOptions(), .EventType = EventType, .MinDate = MinDate, .MaxDate = MaxDate};
}

void EventListOpts::AddFilterFlags(cmdline::Command& cmd) {
  // A slice flag: --type may repeat and each value is split at commas, so two flags can send three
  // eventType values, in the order typed.
  cmd.Flags().StringSliceVar(&EventType, "type", {}, cli::usage::EventType);
  cmd.Flags().StringVar(&MaxDate, "maxDate", "", "Returns events whose created date is less than or equal to it.");
  cmd.Flags().StringVar(&MinDate, "minDate", "", "Returns events whose created date is greater than or equal to it.");
}

}  // namespace tessocli::events
