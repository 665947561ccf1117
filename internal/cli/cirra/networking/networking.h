#pragma once
// The `networking` group of the cirra tree: the project's network peering
// containers and the connections that hang on them.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::networking {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::networking
