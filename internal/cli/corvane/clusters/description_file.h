#pragma once
// create, update and apply: a cluster description file merged into the
// project's automation configuration document.

#include <functional>
#include <memory>
#include <string>

#include "internal/cli/new_command.h"
#include "internal/cmdline/command.h"
#include "internal/errors/error.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
}

namespace tessocli::corvane::clusters {

// The command's own check of the document before the merge, given the
// description's cluster name.
using DescriptionCheck = std::function<Status(const corvmgr::AutomationConfig&, const std::string& name)>;

// A command whose required --file names the description; fileUsage is the
// flag's usage text.
std::unique_ptr<cmdline::Command> DescriptionFileCommand(const cli::Texts& texts, const std::string& fileUsage,
                                                         DescriptionCheck check);

}  // namespace tessocli::corvane::clusters
