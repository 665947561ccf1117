/*
 * Assembles the `peering` group from its list, create, watch and delete subcommands; create brings
 * its own per-provider subtree.
 */
#include "internal/cli/cirra/networking/peering/peering.h"

#include "internal/cli/cirra/networking/peering/create/create.h"

namespace tessocli::cirra::networking::peering {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("peering");
  cmd->Short = "Manage Network Peering connections.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(create::Builder());
  cmd->AddCommand(WatchBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::networking::peering
