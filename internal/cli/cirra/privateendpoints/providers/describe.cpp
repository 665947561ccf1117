/*
 * Builds a provider's `describe`/`get`, which fetches one endpoint service by provider name and ID
 * and prints it as a one-row table.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::providers {

// The argument is the endpoint service.
std::unique_ptr<cmdline::Command> DescribeBuilder(const Provider& provider) {
  // DescribeTemplate puts the row's serviceNameField under ENDPOINT SERVICE: EndpointServiceName
  // for AWS, PrivateLinkServiceName for Azure.
  return cli::DescribeCommand(
      {.use = "describe <ID>",
       .aliases = {"get"},
       .shortText = std::string(provider.describeShort),
       .args = require::ExactArgs(1)},
      DescribeTemplate(provider.serviceNameField),
      [name = std::string(provider.name)](store::PrivateEndpointDescriber& store, cli::DescribeCommandOpts& opts) {
        // opts.name holds the one argument that ExactArgs(1) demands.
        return store.PrivateEndpoint(opts.ConfigProjectID(), name, opts.name);
      });
}

}  // namespace tessocli::cirra::privateendpoints::providers
