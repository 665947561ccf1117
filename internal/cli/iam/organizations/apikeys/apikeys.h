#pragma once
// `iam organizations apiKeys`: an organisation's programmatic API keys and,
// below them, the access list of one key.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::organizations::apikeys {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam::organizations::apikeys
