/*
 * Assembles the `onlineArchives` command group from its eight leaf builders and defines the
 * --clusterName flag helper they share.
 */
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"

#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::onlinearchive {

void AddClusterNameFlag(cmdline::Command& cmd, std::string& clusterName, bool required) {
  cmd.Flags().StringVar(&clusterName, "clusterName", "", cli::usage::ClusterName);
  // The result of marking the flag required is discarded. Watch passes false, so there the flag
  // stays optional.
  if (required) (void)cmd.MarkFlagRequired("clusterName");
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("onlineArchives", "Manage online archives for your cluster.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(StartBuilder());
  cmd->AddCommand(PauseBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(WatchBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
