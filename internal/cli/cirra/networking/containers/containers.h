#pragma once
// The `containers` group under `cirra networking`: a project's network
// peering containers (list, delete).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::networking::containers {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

}  // namespace tessocli::cirra::networking::containers
