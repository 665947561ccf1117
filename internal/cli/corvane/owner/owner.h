#pragma once
// The `owner` group of the corvane tree: the first user of a new server.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::owner {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> CreateBuilder();

}  // namespace tessocli::corvane::owner
