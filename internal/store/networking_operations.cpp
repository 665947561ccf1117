// Network and cloud-provider access operations that build the record they send.

#include "internal/store/operations.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/networking_service.h"
#include "tesseracirra/security_service.h"

namespace tessocli::store {

namespace {

// The whole setting goes out, so disabling sends "enabled": false.
Result<std::optional<tesseracirra::AWSCustomDNSSetting>> SetCustomDNS(const Store& store, const std::string& project,
                                                       bool enabled) {
  // Only the cloud services; any other fails here with the support error, before a request.
  if (auto supported = store.Supports(Services::kCloudAndGov); !supported) return Fail(supported.error());
  // Every other field of the setting stays default.
  tesseracirra::AWSCustomDNSSetting setting{.Enabled = enabled};
  return store.cloud()->CustomAWSDNS->Update(store.ctx(), project, &setting);
}

}  // namespace

Result<std::optional<tesseracirra::AWSCustomDNSSetting>> Operations::EnableCustomDNS(const std::string& project) {
  // Enable and disable differ only in the flag they pass to the shared helper.
  return SetCustomDNS(self(), project, true);
}

Result<std::optional<tesseracirra::AWSCustomDNSSetting>> Operations::DisableCustomDNS(const std::string& project) {
  return SetCustomDNS(self(), project, false);
}

Result<tesseracirra::AWSIAMRole> Operations::CreateCloudProviderAccessRole(const std::string& project,
                                                                          const std::string& provider) {
  // Other services fail before a request, with the support check's error.
  if (auto supported = self().Supports(Services::kCloudAndGov); !supported) return Fail(supported.error());
  // Only the provider name goes in the request body; the project travels as a separate argument of
  // the call.
  tesseracirra::CloudProviderAccessRoleRequest request{.ProviderName = provider};
  // The request lives on this frame, so passing its address is enough for the duration of the
  // call.
  return self().cloud()->CloudProviderAccess->CreateRole(self().ctx(), project, &request);
}

}  // namespace tessocli::store
