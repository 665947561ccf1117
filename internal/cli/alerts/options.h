#pragma once
// What several alert commands share: the alert lists' --status with the paging
// flags.

#include <string>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::alerts {

struct AlertListOpts : cli::ListCommandOpts {
  std::string status;  // --status

  // Status as typed; the paging keys only when not 0; never includeCount.
  tesseracirra::AlertsListOptions NewAlertsListOptions() const;
};

inline constexpr const char* kAlertListTemplate =
    "ID\tTYPE\tSTATUS{{range .Results}}\n{{.ID}}\t{{.EventTypeName}}\t{{.Status}}{{end}}\n";

void AddStatusFlag(cmdline::Command& cmd, AlertListOpts& opts);

}  // namespace tessocli::alerts
