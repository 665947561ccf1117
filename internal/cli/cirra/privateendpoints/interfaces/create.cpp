/*
 * Builds the deprecated `create <cirraPrivateEndpointId>` command (alias `add`). It adds an
 * interface, named by the argument, to the private link named by the required --privateEndpointId
 * flag, and prints the ID the store answers with.
 */
#include "internal/cli/cirra/privateendpoints/interfaces/interfaces.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::interfaces {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string privateEndpointID;
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <cirraPrivateEndpointId>",
       .aliases = {"add"},
       .shortText = "Add a new interface to a private endpoint.",
       .args = require::ExactArgs(1)},
      "Interface endpoint '{{.ID}}' created.\n",
      [](store::InterfaceEndpointCreatorDeprecated& store, CreateOpts& opts) {
        // The argument order is the project, then the private link from the flag, then the
        // interface id from the argument.
        return store.CreateInterfaceEndpointDeprecated(opts.ConfigProjectID(), opts.privateEndpointID, opts.name);
      });
  cmd->Deprecated =
      "Please use tessocli cirra privateEndpoints aws interfaces create <cirraPrivateEndpointId> "
      "[--privateEndpointId privateEndpointID] [--projectId projectId]";
  // The flag writes into the same opts the run step reads.
  AddPrivateLinkFlag(*cmd, opts->privateEndpointID);
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::interfaces
