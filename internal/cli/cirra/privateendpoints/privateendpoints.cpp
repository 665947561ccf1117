/*
 * Assembles the `privateEndpoints` group: the five deprecated leaves and the older interfaces
 * group, then one group per provider row, then regionalModes.
 */
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"

#include "internal/cli/cirra/privateendpoints/interfaces/interfaces.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/cirra/privateendpoints/regionalmodes/regionalmodes.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::privateendpoints {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("privateEndpoints", "Manage Cirra private endpoints.");
  // The older leaves sit directly under the group, beside the `aws` and `azure` groups that take
  // their place.
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(WatchBuilder());
  cmd->AddCommand(interfaces::Builder());
  // Both provider groups come from one builder; kAWS and kAzure supply every text and the provider
  // name that goes into each request.
  cmd->AddCommand(providers::Builder(providers::kAWS));
  cmd->AddCommand(providers::Builder(providers::kAzure));
  cmd->AddCommand(regionalmodes::Builder());
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints
