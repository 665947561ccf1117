#pragma once
// `snapshots watch` over a record the caller keeps (tests replace its Sleep).

#include <memory>
#include <string>

#include "internal/cli/command_builders.h"

namespace tessocli::cirra::backup::snapshots {

struct WatchOpts : cli::WatchCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts);

}  // namespace tessocli::cirra::backup::snapshots
