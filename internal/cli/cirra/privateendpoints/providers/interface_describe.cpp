/*
 * Builds a provider's `interfaces describe`/`get`, which fetches one interface endpoint of a
 * service and prints it with the row's interfaceDescribeTemplate: three columns for AWS, and four
 * for Azure, which adds the IP address.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::providers {

struct InterfaceDescribeOpts : cli::DescribeCommandOpts {
  std::string endpointServiceID;
};

// The argument is the interface endpoint of --endpointServiceId.
std::unique_ptr<cmdline::Command> InterfaceDescribeBuilder(const Provider& provider) {
  auto opts = std::make_shared<InterfaceDescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "describe <endpointId>",
       .aliases = {"get"},
       .shortText = std::string(provider.interfaceDescribeShort),
       .args = require::ExactArgs(1)},
      std::string(provider.interfaceDescribeTemplate),
      [name = std::string(provider.name)](store::InterfaceEndpointDescriber& store, InterfaceDescribeOpts& opts) {
        // The service comes from the flag and the interface from the argument, so the path is
        // .../endpointService/<service>/endpoint/<interface> whichever order they are typed in.
        return store.InterfaceEndpoint(opts.ConfigProjectID(), name, opts.endpointServiceID, opts.name);
      });
  // Required, so leaving it out fails before any request is made.
  cmd->Flags().StringVar(&opts->endpointServiceID, "endpointServiceId", "", std::string(kEndpointServiceIDUsage));
  (void)cmd->MarkFlagRequired("endpointServiceId");
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::providers
