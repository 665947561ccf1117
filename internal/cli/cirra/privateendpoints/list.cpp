/*
 * Builds the deprecated `privateEndpoints list`, which reads the older private links through the
 * deprecated store call and prints them in the AWS table, so the ENDPOINT SERVICE column shows
 * EndpointServiceName.
 */
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::cirra::privateendpoints {

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto cmd = cli::ListCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List Cirra Private Endpoints for your project.",
       .args = require::NoArgs()},
      providers::ListTemplate(providers::kAWS.serviceNameField),
      [](store::PrivateEndpointListerDeprecated& store, cli::ListCommandOpts& opts) {
        // Only the project and paging go out and no provider is named, so the e2e test sees this
        // as a GET on the bare privateEndpoint root.
        return store.PrivateEndpointsDeprecated(opts.ConfigProjectID(), opts.NewListOptions());
      });
  // Printed after `Command "list" is deprecated, ` before the command runs, which is the text the
  // e2e test's Notice rebuilds.
  cmd->Deprecated = "Please use tessocli cirra privateEndpoints aws list|ls [--projectId projectId]";
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints
