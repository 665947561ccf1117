#pragma once
// `serverless watch` over a record the caller keeps (tests replace its Sleep).

#include <memory>

#include "internal/cli/command_builders.h"

namespace tessocli::cirra::serverless {

std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<cli::WatchCommandOpts> opts);

}  // namespace tessocli::cirra::serverless
