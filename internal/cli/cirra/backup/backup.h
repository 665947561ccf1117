#pragma once
// The `backups` group of the cirra tree: cloud backup snapshots and the
// restore jobs started from them.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::backup {

std::unique_ptr<cmdline::Command> Builder();

// The `restores` group and its commands.
std::unique_ptr<cmdline::Command> RestoresBuilder();
std::unique_ptr<cmdline::Command> RestoresListBuilder();
std::unique_ptr<cmdline::Command> RestoresStartBuilder();

}  // namespace tessocli::cirra::backup
