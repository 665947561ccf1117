#pragma once

#include <memory>
#include <span>
#include <string>

#include "internal/cmdline/command.h"

namespace tessocli::iam {

// The `iam` group: organisations, projects, teams, users and API keys, for every service.
// Without a subcommand it prints its help.
std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words);
inline std::unique_ptr<cmdline::Command> Builder() { return Builder(std::span<const std::string>()); }

}  // namespace tessocli::iam
