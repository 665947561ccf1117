#pragma once
// The `softwareComponents` group of the corvane tree: the agent, tool and
// connector versions that the server offers.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::softwarecomponents {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();

}  // namespace tessocli::corvane::softwarecomponents
