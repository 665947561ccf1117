#pragma once
// The `monitoring` group of the management-server trees: the monitoring agent
// entry of a host in a project's automation configuration, and the end of a
// host's monitoring.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::monitoring {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> EnableBuilder();
std::unique_ptr<cmdline::Command> DisableBuilder();
std::unique_ptr<cmdline::Command> StopBuilder();

}  // namespace tessocli::corvane::monitoring
