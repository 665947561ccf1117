#pragma once

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam {

// The `iam` group: organisations, projects, teams, users and API keys, for every service.
// Without a subcommand it prints its help.
std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam
