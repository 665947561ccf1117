#pragma once
// The window flags that create and update share.

#include <string>
#include <vector>

#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"

namespace tessocli::corvane::maintenancewindows {

// The dates and alert types reach the server as typed; empty ones are not sent.
struct WindowOpts : cli::DescribeCommandOpts {
  std::vector<std::string> alertType;
  std::string startDate;
  std::string endDate;
  std::string description;

  corvmgr::MaintenanceWindow NewWindow() const {
    return {.StartDate = startDate, .EndDate = endDate, .AlertTypeNames = alertType, .Description = description};
  }
};

// --startDate, --endDate, --alertType and --desc.
void AddWindowFlags(cmdline::Command& cmd, WindowOpts& opts);

}  // namespace tessocli::corvane::maintenancewindows
