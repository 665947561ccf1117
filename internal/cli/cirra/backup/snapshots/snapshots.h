#pragma once
// The `snapshots` group of `cirra backups`: on-demand cloud backup snapshots of
// a cluster (list, create, describe, watch, delete).

#include <memory>
#include <string>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::backup::snapshots {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> WatchBuilder();  // watch.h has the form over a kept record
std::unique_ptr<cmdline::Command> DeleteBuilder();

// --clusterName, marked required.
void AddRequiredClusterNameFlag(cmdline::Command& cmd, std::string& clusterName);

}  // namespace tessocli::cirra::backup::snapshots
