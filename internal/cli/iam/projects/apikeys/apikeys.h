#pragma once
// `iam projects apiKeys`: the API keys of a project.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::projects::apikeys {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam::projects::apikeys
