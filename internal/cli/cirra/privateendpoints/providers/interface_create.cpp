/*
 * Builds a provider's `interfaces create`/`add`, which attaches the provider's own private
 * endpoint to a Cirra endpoint service and prints the new interface's ID. The argument names the
 * service, --privateEndpointId the provider's endpoint and, on Azure only,
 * --privateEndpointIpAddress its address; the request is posted under that service's /endpoint
 * path.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::providers {

// Both fields stay empty until their flags are parsed; on AWS no flag writes
// privateEndpointIPAddress, so it stays empty.
struct InterfaceCreateOpts : cli::DescribeCommandOpts {
  std::string privateEndpointID;
  std::string privateEndpointIPAddress;
};

// The argument is the endpoint service that receives the interface; the
// request names the provider's own endpoint (and on Azure its address).
std::unique_ptr<cmdline::Command> InterfaceCreateBuilder(const Provider& provider) {
  auto opts = std::make_shared<InterfaceCreateOpts>();
  // The created-text template comes from the row because the two providers report the ID in
  // different fields: InterfaceEndpointID for AWS, PrivateEndpointResourceID for Azure.
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <cirraPrivateEndpointId>",
       .aliases = {"add"},
       .shortText = std::string(provider.interfaceCreateShort),
       .args = require::ExactArgs(1)},
      std::string(provider.interfaceCreatedTemplate),
      [name = std::string(provider.name)](store::InterfaceEndpointCreator& store, InterfaceCreateOpts& opts) {
        // The empty AWS address is left out of the body: the e2e test expects {"id":"vpce-1"} for
        // AWS, while the Azure body also carries privateEndpointIPAddress.
        const tesseracirra::InterfaceEndpointConnection request{
            .ID = opts.privateEndpointID, .PrivateEndpointIPAddress = opts.privateEndpointIPAddress};
        return store.CreateInterfaceEndpoint(opts.ConfigProjectID(), name, opts.name, request);
      });
  cmd->Flags().StringVar(&opts->privateEndpointID, "privateEndpointId", "",
                         std::string(provider.privateEndpointIDUsage));
  (void)cmd->MarkFlagRequired("privateEndpointId");
  // Only the Azure row sets takesIPAddress; the flag is required there, so an Azure create without
  // the address fails before any request.
  if (provider.takesIPAddress) {
    cmd->Flags().StringVar(&opts->privateEndpointIPAddress, "privateEndpointIpAddress", "",
                           "Private IP address of the private endpoint network interface you created in your Azure "
                           "VNet.");
    (void)cmd->MarkFlagRequired("privateEndpointIpAddress");
  }
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::providers
