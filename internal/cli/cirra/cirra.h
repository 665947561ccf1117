#pragma once

#include <memory>
#include <span>
#include <string>

#include "internal/cmdline/command.h"

namespace tessocli::cirra {

// The `cirra` group: every command that works on the hosted cloud service.
// Without a subcommand it prints its help. `words` are the run's words after
// "cirra": when the first names a group, only that group is built.
std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words);
inline std::unique_ptr<cmdline::Command> Builder() { return Builder(std::span<const std::string>()); }

}  // namespace tessocli::cirra
