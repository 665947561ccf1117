#pragma once
// The `peering` group under `cirra networking`: a project's network peering
// connections (list, create, watch, delete).

#include <memory>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"

namespace tessocli::cirra::networking::peering {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
// Tests hand in the record to replace its pause and terminal test.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts);
std::unique_ptr<cmdline::Command> WatchBuilder();

}  // namespace tessocli::cirra::networking::peering
