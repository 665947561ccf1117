#pragma once
// The `snapshots` group of `cirra backups`: on-demand cloud backup snapshots of
// a cluster (list, create, describe, watch, delete).

#include <memory>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"

namespace tessocli::cirra::snapshots {

// A snapshot command that names its cluster with --clusterName.
struct WatchOpts : cli::WatchCommandOpts {
  std::string clusterName;
};

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
// Over a record the caller keeps (tests replace its Sleep).
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts = std::make_shared<WatchOpts>());
std::unique_ptr<cmdline::Command> DeleteBuilder();

// --clusterName, marked required.
void AddRequiredClusterNameFlag(cmdline::Command& cmd, std::string& clusterName);

}  // namespace tessocli::cirra::snapshots
