#pragma once
// `iam globalApiKeys`: the API keys of a Corvane server as a whole. The group
// is there for every service; its requests serve Corvane alone.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::globalapikeys {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam::globalapikeys
