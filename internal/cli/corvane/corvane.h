#pragma once

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane {

// The `corvane` group (alias `cv`): the commands of a self-hosted management server.
// Without a subcommand it prints its help.
std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::corvane
