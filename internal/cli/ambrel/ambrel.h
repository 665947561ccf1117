#pragma once

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::ambrel {

// The `ambrel` group (alias `ab`): the commands of the hosted management service.
// Without a subcommand it prints its help.
std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::ambrel
