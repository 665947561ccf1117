/*
 * Assembles the `maintenanceWindows` group from its four subcommands, added in the order update,
 * clear, defer, describe.
 */
#include "internal/cli/cirra/maintenance/maintenance.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::maintenance {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("maintenanceWindows", "Manage Cirra maintenance windows.");
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(ClearBuilder());
  cmd->AddCommand(DeferBuilder());
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::maintenance
