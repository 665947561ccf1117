#pragma once
// The `accessLogs` group of the cirra tree: the database access history
// (authentication attempts) of a cluster.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::accesslogs {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();

}  // namespace tessocli::cirra::accesslogs
