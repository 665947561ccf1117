#pragma once

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra {

// The `cirra` group: every command that works on the hosted cloud service.
// Without a subcommand it prints its help.
std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra
