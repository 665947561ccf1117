#include "internal/cli/cirra/clusters/availableregions/availableregions.h"

#include "internal/cli/cirra/leaf/leaf.h"

namespace tessocli::cirra::availableregions {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = leaf::NewGroup("availableRegions", "Manage available regions for your project.");
  cmd->Hidden = true;
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::availableregions
