#pragma once
// The `events` group, added by the cirra, corvane and ambrel roots: the event
// lists of an organisation and of a project, and the older combined list.

#include <memory>
#include <string>
#include <vector>

#include "internal/cli/list_opts.h"
#include "internal/cmdline/command.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::events {

// A new tree on every call, so the roots share no command or option record.
std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> OrganizationsBuilder();
std::unique_ptr<cmdline::Command> ProjectsBuilder();

// The filters the three lists share. Values go to the service as typed.
struct EventListOpts {
  std::vector<std::string> EventType;  // --type
  std::string MinDate;                 // --minDate
  std::string MaxDate;                 // --maxDate

  tesseracirra::EventListOptions NewEventListOptions(const cli::ListOpts& paging) const;
  void AddFilterFlags(cmdline::Command& cmd);
};

inline constexpr const char* kEventsTemplate =
    "ID\tTYPE\tCREATED{{range .Results}}\n{{.ID}}\t{{.EventTypeName}}\t{{.Created}}{{end}}\n";

}  // namespace tessocli::events
