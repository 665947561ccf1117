#pragma once
// The agents of a management-server project: list and upgrade them, manage
// their API keys and list their versions.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> UpgradeBuilder();
std::unique_ptr<cmdline::Command> APIKeysListBuilder();
std::unique_ptr<cmdline::Command> APIKeysCreateBuilder();
std::unique_ptr<cmdline::Command> APIKeysDeleteBuilder();
std::unique_ptr<cmdline::Command> VersionsListBuilder();

}  // namespace tessocli::corvane::agents
