/*
 * Assembles the `clusters` group by calling each builder in the list once and adding the command
 * it returns, so the list order is the order subcommands are added; IndexesCreateBuilder is not in
 * the list.
 */
#include "internal/cli/corvane/clusters/clusters.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("clusters", "Manage clusters for your project.");
  for (auto build : {ListBuilder, DescribeBuilder, CreateBuilder, UpdateBuilder, DeleteBuilder, ApplyBuilder,
                     IndexesBuilder, UnmanageBuilder, RestartBuilder, StartupBuilder, ShutdownBuilder,
                     ReclaimFreeSpaceBuilder}) {
    cmd->AddCommand(build());
  }
  return cmd;
}

}  // namespace tessocli::corvane::clusters
