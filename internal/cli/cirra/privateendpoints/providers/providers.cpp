/*
 * Holds the two provider rows and the code that turns a row into its command group. Each builder
 * reads its help texts, output templates, request provider name and the Azure-only address flag
 * from the row it is given. Any difference between the providers therefore lives in a Provider
 * field set in both rows. The shared list and describe tables are assembled from a row's
 * serviceNameField.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::privateendpoints::providers {

// name goes into requests, as the path segment in .../privateEndpoint/AWS/endpointService and as
// providerName on create; use is the group's typed name.
const Provider kAWS{
    .name = "AWS",
    .use = "aws",
    .groupShort = "Manage AWS Private Endpoints.",
    .listShort = "List AWS Private Endpoints for your project.",
    .describeShort = "Return a specific AWS Private Endpoints for your project.",
    .createShort = "Create a new AWS Private Endpoint for your project.",
    .deleteShort = "Delete a specific AWS Private Endpoint for your project.",
    .watchShort = "Watch for a specific AWS Private Endpoint to be available.",
    .serviceNameField = "EndpointServiceName",
    .interfacesShort = "Manage Cirra AWS private endpoint interfaces.",
    .interfaceCreateShort = "Add a new interface to a AWS private endpoint.",
    .interfaceDescribeShort = "Return a specific AWS private endpoint interface for your project.",
    .interfaceDeleteShort =
        "Delete a specific AWS private endpoint interface and the related endpoint service for your project.",
    .privateEndpointIDUsage = cli::usage::AWSPrivateEndpointID,
    .interfaceCreatedTemplate = "Interface endpoint '{{.InterfaceEndpointID}}' created.\n",
    .interfaceDescribeTemplate =
        "ID\tSTATUS\tERROR\n{{.InterfaceEndpointID}}\t{{.AWSConnectionStatus}}\t{{.ErrorMessage}}\n",
};

// Azure's name is upper case in requests while use stays lower case. This is the only row with
// takesIPAddress, and its interface templates show PrivateEndpointResourceID where AWS shows
// InterfaceEndpointID.
const Provider kAzure{
    .name = "AZURE",
    .use = "azure",
    .groupShort = "Manage Azure Private Endpoints.",
    .listShort = "List Azure Private Endpoints for your project.",
    .describeShort = "Return a specific Azure Private Endpoints for your project.",
    .createShort = "Create a new Azure Private Endpoint for your project.",
    .deleteShort = "Delete a specific Azure Private Endpoint for your project.",
    .watchShort = "Watch for a specific Azure Private Endpoint to be available.",
    .serviceNameField = "PrivateLinkServiceName",
    .interfacesShort = "Manage Cirra Azure private endpoint interfaces.",
    .interfaceCreateShort = "Add a new Azure interface to a private endpoint.",
    .interfaceDescribeShort = "Return a specific Azure private endpoint interface for your project.",
    .interfaceDeleteShort = "Delete a specific Azure private endpoint interface and related service for your project.",
    .privateEndpointIDUsage = "Unique identifier of the Azure private endpoint resource.",
    .takesIPAddress = true,
    .interfaceCreatedTemplate = "Interface endpoint '{{.PrivateEndpointResourceID}}' created.\n",
    .interfaceDescribeTemplate = "ID\tIP ADDRESS\tSTATUS\tERROR\n{{.PrivateEndpointResourceID}}\t"
                                 "{{.PrivateEndpointIPAddress}}\t{{.Status}}\t{{.ErrorMessage}}\n",
};

// The header comes before {{range .}}, so an empty list still prints its header line. Each record
// adds a newline and four fields; for "EndpointServiceName" that is
// {{.ID}}\t{{.EndpointServiceName}}\t{{.Status}}\t{{.ErrorMessage}}.
std::string ListTemplate(std::string_view serviceNameField) {
  return "ID\tENDPOINT SERVICE\tSTATUS\tERROR{{range .}}\n{{.ID}}\t{{." + std::string(serviceNameField) +
         "}}\t{{.Status}}\t{{.ErrorMessage}}{{end}}\n";
}

// The same four columns for a single record, without a range.
std::string DescribeTemplate(std::string_view serviceNameField) {
  return "ID\tENDPOINT SERVICE\tSTATUS\tERROR\n{{.ID}}\t{{." + std::string(serviceNameField) +
         "}}\t{{.Status}}\t{{.ErrorMessage}}\n";
}

// The provider groups have no aliases: the generated singular of "aws" would be "aw".
std::unique_ptr<cmdline::Command> Builder(const Provider& provider) {
  auto cmd = cli::NewGroup(std::string(provider.use), std::string(provider.groupShort));
  // Clears the aliases NewGroup supplies, for the reason given above.
  cmd->Aliases.clear();
  cmd->AddCommand(ListBuilder(provider));
  cmd->AddCommand(DescribeBuilder(provider));
  cmd->AddCommand(CreateBuilder(provider));
  cmd->AddCommand(DeleteBuilder(provider));
  // Each build gets a fresh WatchCommandOpts; the watch test calls WatchBuilder with its own
  // record instead.
  cmd->AddCommand(WatchBuilder(provider, std::make_shared<cli::WatchCommandOpts>()));
  cmd->AddCommand(InterfacesBuilder(provider));
  return cmd;
}

// A provider's interfaces group, which keeps NewGroup's aliases, so the e2e test also reaches it
// as `interface`.
std::unique_ptr<cmdline::Command> InterfacesBuilder(const Provider& provider) {
  auto cmd = cli::NewGroup("interfaces", std::string(provider.interfacesShort));
  cmd->AddCommand(InterfaceCreateBuilder(provider));
  cmd->AddCommand(InterfaceDescribeBuilder(provider));
  cmd->AddCommand(InterfaceDeleteBuilder(provider));
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::providers
