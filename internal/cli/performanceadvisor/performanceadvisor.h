#pragma once
// The `performanceAdvisor` group, added by the cirra, corvane and ambrel
// roots: what the service's performance advisor found on one database process
// (namespaces with slow operations, slow-operation log lines, suggested
// indexes) and the switch of a project's managed slow-operation threshold.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::performanceadvisor {

// A new tree on every call, so the roots share no command or option record.
std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> NamespacesListBuilder();
std::unique_ptr<cmdline::Command> SlowQueryLogsListBuilder();
std::unique_ptr<cmdline::Command> SuggestedIndexesListBuilder();
std::unique_ptr<cmdline::Command> EnableBuilder();
std::unique_ptr<cmdline::Command> DisableBuilder();

}  // namespace tessocli::performanceadvisor
