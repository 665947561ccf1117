#pragma once
// The host or process that performance-advisor commands ask about.

#include <string>

#include "internal/cli/global_opts.h"
#include "internal/errors/error.h"

namespace tessocli::cmdline {
class Command;
}

namespace tessocli::cli {

struct PerformanceAdvisorOpts {
  std::string ProcessName;  // --processName, "hostname:port"
  std::string HostID;       // --hostId

  // HostID when no process name is given (even when HostID is empty too);
  // otherwise the process name, which must hold exactly one ":".
  Result<std::string> Host() const;
  Status validateProcessName() const;

  // Pre-run step: marks --processName required for a cloud service, --hostId
  // for a management server.
  cmdOpt MarkRequiredFlagsByService(cmdline::Command& command) const;
};

}  // namespace tessocli::cli
