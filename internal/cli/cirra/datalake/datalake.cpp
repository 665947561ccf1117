/*
 * Builds the dataLakes group with its long help text and registers list, describe, create, delete
 * and update, in that order.
 */
#include "internal/cli/cirra/datalake/datalake.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::datalake {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("dataLakes", "Manage Cirra Data Lakes for your project.");
  cmd->Long = "The datalakes command provides access to your project data lakes. You can create, edit, and delete "
              "data lakes.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::datalake
