/*
 * Builds the deprecated `describe <ID>` command (alias `get`), which fetches one older private
 * endpoint by its argument and the configured project. It prints the result with the describe
 * template that providers builds for the AWS service-name field.
 */
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints {

// The argument is the private link.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  auto cmd = cli::DescribeCommand(
      {.use = "describe <ID>",
       .aliases = {"get"},
       .shortText = "Return a specific Private Endpoints for your project.",
       .args = require::ExactArgs(1)},
      providers::DescribeTemplate(providers::kAWS.serviceNameField),
      [](store::PrivateEndpointDescriberDeprecated& store, cli::DescribeCommandOpts& opts) {
        // Here the argument is read from opts.name, whereas the delete command reads Entry.
        return store.PrivateEndpointDeprecated(opts.ConfigProjectID(), opts.name);
      });
  cmd->Deprecated = "Please use tessocli cirra privateEndpoints aws describe <ID> [--projectId projectId]";
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints
