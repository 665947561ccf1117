#pragma once
// The `maintenanceWindows` group of the cirra tree: the weekly maintenance
// window of a project (update, clear, defer, describe).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::maintenance {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> ClearBuilder();
std::unique_ptr<cmdline::Command> DeferBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::maintenance
