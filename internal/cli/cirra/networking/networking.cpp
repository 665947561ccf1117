/*
 * Builds the `networking` command group, hanging the containers subtree and the peering subtree
 * under one parent, each made by its own package's Builder.
 */
#include "internal/cli/cirra/networking/networking.h"

#include "internal/cli/cirra/networking/containers/containers.h"
#include "internal/cli/cirra/networking/peering/peering.h"

namespace tessocli::cirra::networking {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("networking");
  cmd->Short = "Networking operations.";
  cmd->AddCommand(containers::Builder());
  cmd->AddCommand(peering::Builder());
  return cmd;
}

}  // namespace tessocli::cirra::networking
