#pragma once
// The `processes` group of the manager trees: the hosts a project's server
// monitors.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::processes {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::corvane::processes
