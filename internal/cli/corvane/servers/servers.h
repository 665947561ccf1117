#pragma once
// The `servers` group of the manager trees: the servers on which an
// automation agent runs.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::servers {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();

}  // namespace tessocli::corvane::servers
