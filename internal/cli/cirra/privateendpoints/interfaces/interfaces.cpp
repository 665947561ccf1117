/*
 * Assembles the `interfaces` group of create, describe and delete, and defines the required
 * --privateEndpointId flag those commands share.
 */
#include "internal/cli/cirra/privateendpoints/interfaces/interfaces.h"

#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::privateendpoints::interfaces {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("interfaces", "Manage Cirra private endpoint interfaces.");
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

void AddPrivateLinkFlag(cmdline::Command& cmd, std::string& privateLinkID) {
  // The value is written into the caller's string, which each run step reads as the private link.
  // The marking result is discarded.
  cmd.Flags().StringVar(&privateLinkID, "privateEndpointId", "", cli::usage::AWSPrivateEndpointID);
  (void)cmd.MarkFlagRequired("privateEndpointId");
}

}  // namespace tessocli::cirra::privateendpoints::interfaces
