#pragma once
// Maintenance windows of a management-server project: periods in which the
// server silences the alerts of the listed types.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::maintenancewindows {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

}  // namespace tessocli::corvane::maintenancewindows
