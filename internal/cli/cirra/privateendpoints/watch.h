#pragma once
// The older `watch` over a record the caller keeps (tests replace its Sleep).

#include <memory>
#include <string>

#include "internal/cli/command_builders.h"

namespace tessocli::cirra::privateendpoints {

struct WatchOpts : cli::WatchCommandOpts {
  std::string provider;  // accepted and not sent
};

std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts);

}  // namespace tessocli::cirra::privateendpoints
