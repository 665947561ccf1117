/*
 * Assembles the `automation` command group with its status, describe, update and watch subcommands
 * added in that order, each built anew per call.
 */
#include "internal/cli/corvane/automation/automation.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::automation {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("automation", "Manage automation configuration for your project.");
  cmd->AddCommand(StatusBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(WatchBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::automation
