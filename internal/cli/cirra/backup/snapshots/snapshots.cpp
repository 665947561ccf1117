/*
 * Assembles the snapshots group from its five commands and provides the helper that binds
 * --clusterName and marks it required.
 */
#include "internal/cli/cirra/backup/snapshots/snapshots.h"

#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::backup::snapshots {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("snapshots", "Manage cloud backup snapshots for your project.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(WatchBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

// The string is written when flags are parsed, so it must outlive the command, as a field of the
// shared options does.
void AddRequiredClusterNameFlag(cmdline::Command& cmd, std::string& clusterName) {
  cmd.Flags().StringVar(&clusterName, "clusterName", "", cli::usage::ClusterName);
  (void)cmd.MarkFlagRequired("clusterName");
}

}  // namespace tessocli::cirra::backup::snapshots
