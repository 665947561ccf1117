#pragma once
// `cirra security ldap`: verifying, saving, showing and removing the mapping
// of a project's LDAP settings.

#include <memory>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"

namespace tessocli::cirra::security::ldap {

std::unique_ptr<cmdline::Command> Builder();
// opts lets tests replace the pause between polls.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts = nullptr);

}  // namespace tessocli::cirra::security::ldap
