/*
 * Builds the deprecated `describe <cirraPrivateEndpointId>` command (alias `get`). It fetches one
 * interface of the private link given by --privateEndpointId and prints its id, connection status
 * and error message as a one-row table.
 */
#include "internal/cli/cirra/privateendpoints/interfaces/interfaces.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::interfaces {

struct DescribeOpts : cli::DescribeCommandOpts {
  std::string privateEndpointID;
};

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto opts = std::make_shared<DescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <cirraPrivateEndpointId>",
       .aliases = {"get"},
       .shortText = "Return a specific private endpoint interface for your project.",
       .args = require::ExactArgs(1)},
      "ID\tSTATUS\tERROR\n{{.ID}}\t{{.ConnectionStatus}}\t{{.ErrorMessage}}\n",
      [](store::InterfaceEndpointDescriberDeprecated& store, DescribeOpts& opts) {
        // The argument order is the project, then the private link from the flag, then the
        // interface id from the argument held in name.
        return store.InterfaceEndpointDeprecated(opts.ConfigProjectID(), opts.privateEndpointID, opts.name);
      });
  cmd->Deprecated =
      "Please use tessocli cirra privateEndpoints aws interfaces describe <cirraPrivateEndpointId> "
      "[--privateEndpointId privateEndpointID] [--projectId projectId]";
  // The flag is required and writes into the same opts the run step reads.
  AddPrivateLinkFlag(*cmd, opts->privateEndpointID);
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::interfaces
