#pragma once
// The `backups` group of the management-server trees: the continuous backup
// of a project's clusters (configurations, snapshots and their schedule,
// checkpoints, restore jobs) and backup on or off for one host.

#include <memory>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ConfigDescribeBuilder();
std::unique_ptr<cmdline::Command> ConfigListBuilder();
std::unique_ptr<cmdline::Command> ConfigUpdateBuilder();
std::unique_ptr<cmdline::Command> SnapshotsListBuilder();
std::unique_ptr<cmdline::Command> ScheduleDescribeBuilder();
std::unique_ptr<cmdline::Command> ScheduleUpdateBuilder();
std::unique_ptr<cmdline::Command> CheckpointsListBuilder();
std::unique_ptr<cmdline::Command> RestoresListBuilder();
std::unique_ptr<cmdline::Command> RestoresStartBuilder();
std::unique_ptr<cmdline::Command> EnableBuilder();
std::unique_ptr<cmdline::Command> DisableBuilder();

// ---- shared by the commands of the group ----------------------------------

// A list of one cluster's entries: the cluster is the positional argument.
struct ClusterListOpts : cli::ListCommandOpts {
  std::string name;
};

}  // namespace tessocli::corvane::backups
