#pragma once
// Store interfaces of a cloud project's network, cloud-provider access and
// integration settings (networking.inc).

#include <optional>

#include "internal/store/interface_rows.h"

namespace tessocli::tesseracirra {
struct AWSCustomDNSSetting;
struct AWSIAMRole;
struct CloudProviderAccessRoles;
struct CloudProviderAuthorizationRequest;
struct CloudProviderDeauthorizationRequest;
struct ThirdPartyIntegration;
struct ThirdPartyIntegrations;
}  // namespace tessocli::tesseracirra

namespace tessocli::store {

#define TESSOCLI_STORE_TABLE "internal/store/networking.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
