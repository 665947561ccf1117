/*
 * Assembles the metrics group, also reachable as metric, measurements or measurement, from
 * process, disks and databases. Disks and databases are groups of their own, each holding a list
 * command and a describe command, so a series is reached as, for example, `metrics disks describe
 * <hostId> <name>`.
 */
#include "internal/cli/corvane/metrics/metrics.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::metrics {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("metrics", "Get measurements on the state of the Tessera process.");
  cmd->Aliases = {"metric", "measurements", "measurement"};
  cmd->AddCommand(ProcessBuilder());
  cmd->AddCommand(DisksBuilder());
  cmd->AddCommand(DatabasesBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> DisksBuilder() {
  auto cmd = cli::NewGroup("disks", "List available disks or disks measurements for a given host.");
  // With this alias, `measurements disk ls` reaches the list command.
  cmd->Aliases = {"disk"};
  cmd->AddCommand(DisksListBuilder());
  cmd->AddCommand(DisksDescribeBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> DatabasesBuilder() {
  auto cmd = cli::NewGroup("databases", "List available databases or databases measurements for a given host.");
  // With the singular alias, `metric database describe` works as well.
  cmd->Aliases = {"database"};
  cmd->AddCommand(DatabasesListBuilder());
  cmd->AddCommand(DatabasesDescribeBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::metrics
