#pragma once
// Records of a project's private endpoints: the endpoint services of each
// cloud provider with their interface endpoints, the regionalized setting,
// and the older private links with theirs.

#include <optional>
#include <string>
#include <vector>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

// One endpoint service of a cloud provider in a region.
TESSOCLI_WIRE_RECORD(PrivateEndpointConnection,
    (std::string, ID, Key("id"))
    (std::string, ProviderName)
    (std::string, Region)
    (std::string, EndpointServiceName)
    (std::string, ErrorMessage)
    (wire::List<std::string>, InterfaceEndpoints)
    (wire::List<std::string>, PrivateEndpoints)
    (std::string, PrivateLinkServiceName)
    (std::string, PrivateLinkServiceResourceID, Key("privateLinkServiceResourceId"))
    (std::string, Status)
    (wire::List<std::string>, EndpointGroupNames)
    (std::string, RegionName)
    (wire::List<std::string>, ServiceAttachmentNames));

// One endpoint of a GCP interface endpoint group.
TESSOCLI_WIRE_RECORD(GCPEndpoint,
    (std::string, IPAddress, Key("ipAddress"))
    (std::string, EndpointName)
    (std::string, Status)
    (std::string, ServiceAttachmentName));

// One interface endpoint of an endpoint service. The AWS connection state
// travels under the plain "connectionStatus".
TESSOCLI_WIRE_RECORD(InterfaceEndpointConnection,
    (std::string, ID, Key("id"))
    (std::string, InterfaceEndpointID, Key("interfaceEndpointId"))
    (std::string, PrivateEndpointConnectionName)
    (std::string, PrivateEndpointIPAddress)
    (std::string, PrivateEndpointResourceID, Key("privateEndpointResourceId"))
    (std::optional<bool>, DeleteRequested)
    (std::string, ErrorMessage)
    (std::string, AWSConnectionStatus, Key("connectionStatus"))
    (std::string, Status)
    (std::string, EndpointGroupName)
    (std::string, GCPProjectID, Key("gcpProjectId"))
    (wire::List<GCPEndpoint>, Endpoints));

// The project's one regionalized switch; false is shown too.
TESSOCLI_WIRE_RECORD(RegionalizedPrivateEndpointSetting,
    (bool, Enabled, Send));

// One private link of the older generation.
TESSOCLI_WIRE_RECORD(PrivateEndpointConnectionDeprecated,
    (std::string, ID, Key("id"))
    (std::string, ProviderName)
    (std::string, Region)
    (std::string, EndpointServiceName)
    (std::string, ErrorMessage)
    (wire::List<std::string>, InterfaceEndpoints)
    (std::string, Status));

// One interface endpoint of a private link, known by its own identifier.
TESSOCLI_WIRE_RECORD(InterfaceEndpointConnectionDeprecated,
    (std::string, ID, Key("interfaceEndpointId"))
    (std::optional<bool>, DeleteRequested)
    (std::string, ErrorMessage)
    (std::string, ConnectionStatus));

// The lists are answered as bare arrays, not pages.
using PrivateEndpointConnections = wire::List<PrivateEndpointConnection>;
using PrivateEndpointConnectionsDeprecated = wire::List<PrivateEndpointConnectionDeprecated>;

}  // namespace tessocli::tesseracirra
