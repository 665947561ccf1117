/*
 * Builds the `availableRegions` group, marked hidden, whose only subcommand is list.
 */
#include "internal/cli/cirra/clusters/availableregions/availableregions.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::clusters::availableregions {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("availableRegions", "Manage available regions for your project.");
  cmd->Hidden = true;
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::clusters::availableregions
