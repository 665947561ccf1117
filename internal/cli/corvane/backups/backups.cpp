/*
 * Builds the `backups` command tree from the leaf builders: config, snapshots with its nested
 * schedule group, restores and checkpoints are grouped here, while enable and disable sit directly
 * under `backups`.
 */
#include "internal/cli/corvane/backups/backups.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::backups {

namespace {

// The group builders stay file-local; only Builder and the leaf builders are declared for use from
// outside.
std::unique_ptr<cmdline::Command> ConfigBuilder() {
  auto cmd = cli::NewGroup("config", "Manage backup configurations for your project.");
  cmd->AddCommand(ConfigDescribeBuilder());
  cmd->AddCommand(ConfigListBuilder());
  cmd->AddCommand(ConfigUpdateBuilder());
  return cmd;
}

// Added under snapshots, so its commands run as `backups snapshots schedule describe` or `update`.
std::unique_ptr<cmdline::Command> ScheduleBuilder() {
  auto cmd = cli::NewGroup("schedule", "Manage backup snapshot schedules for a cluster.");
  cmd->AddCommand(ScheduleDescribeBuilder());
  cmd->AddCommand(ScheduleUpdateBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> SnapshotsBuilder() {
  auto cmd = cli::NewGroup("snapshots", "Manage backup snapshots for your project.");
  cmd->AddCommand(SnapshotsListBuilder());
  cmd->AddCommand(ScheduleBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> RestoresBuilder() {
  auto cmd = cli::NewGroup("restores", "Manage restore jobs for your project.");
  cmd->AddCommand(RestoresListBuilder());
  cmd->AddCommand(RestoresStartBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> CheckpointsBuilder() {
  auto cmd = cli::NewGroup("checkpoints", "Manage backup checkpoints for your project.");
  cmd->AddCommand(CheckpointsListBuilder());
  return cmd;
}

}  // namespace

// Each call builds a new tree; children are added in the order of the calls below.
std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("backups", "Manage continuous backups for your project.");
  cmd->AddCommand(SnapshotsBuilder());
  cmd->AddCommand(RestoresBuilder());
  cmd->AddCommand(CheckpointsBuilder());
  cmd->AddCommand(EnableBuilder());
  cmd->AddCommand(DisableBuilder());
  cmd->AddCommand(ConfigBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::backups
