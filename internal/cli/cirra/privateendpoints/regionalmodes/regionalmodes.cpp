/*
 * Assembles the regionalModes group from its enable, disable and describe leaves; the e2e test
 * also reaches it as `regional-mode`.
 */
#include "internal/cli/cirra/privateendpoints/regionalmodes/regionalmodes.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::privateendpoints::regionalmodes {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("regionalModes", "Manage regionalized private endpoint setting for your Cirra project.");
  cmd->AddCommand(EnableBuilder());
  cmd->AddCommand(DisableBuilder());
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::regionalmodes
