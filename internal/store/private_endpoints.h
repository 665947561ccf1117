#pragma once
// Store interfaces of a cloud project's private endpoints (private_endpoints.inc).

#include <vector>

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct InterfaceEndpointConnection;
struct InterfaceEndpointConnectionDeprecated;
struct ListOptions;
struct PrivateEndpointConnection;
struct PrivateEndpointConnectionDeprecated;
struct RegionalizedPrivateEndpointSetting;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using PrivateEndpointConnections = wire::List<tesseracirra::PrivateEndpointConnection>;
using PrivateEndpointConnectionsDeprecated = wire::List<tesseracirra::PrivateEndpointConnectionDeprecated>;

#define TESSOCLI_STORE_TABLE "internal/store/private_endpoints.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
