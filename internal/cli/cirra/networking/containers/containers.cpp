/*
 * Assembles the networking `containers` group from the list and delete commands, in that order.
 */
#include "internal/cli/cirra/networking/containers/containers.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::networking::containers {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("containers", "Manage Network Peering containers.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::networking::containers
