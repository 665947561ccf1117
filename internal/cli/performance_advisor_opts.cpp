/*
 * Picks the process that advisor requests name and the flag that must give it. Host prefers the
 * process name, checked by validateProcessName, over HostID; MarkRequiredFlagsByService returns a
 * pre-run step that reads the profile's service only when it runs.
 */
#include "internal/cli/performance_advisor_opts.h"

#include <algorithm>

#include "internal/cli/flag_names.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli {

Result<std::string> PerformanceAdvisorOpts::Host() const {
  if (ProcessName.empty()) return HostID;
  if (auto st = validateProcessName(); !st) return Fail(st.error());
  return ProcessName;
}

Status PerformanceAdvisorOpts::validateProcessName() const {
  if (std::count(ProcessName.begin(), ProcessName.end(), ':') != 1) {
    return Fail(Errorf("'{}' is not valid", ProcessName));
  }
  return Ok();
}

cmdOpt PerformanceAdvisorOpts::MarkRequiredFlagsByService(cmdline::Command& command) const {
  return [&command]() -> Status {
    return command.MarkFlagRequired(config::IsCloud() ? flag::ProcessName : flag::HostID);
  };
}

}  // namespace tessocli::cli
