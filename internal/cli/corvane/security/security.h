#pragma once
// The `security` group of the management-server trees: authentication
// mechanisms of a project's whole deployment, set in its automation
// configuration.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::security {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> EnableBuilder();

}  // namespace tessocli::corvane::security
