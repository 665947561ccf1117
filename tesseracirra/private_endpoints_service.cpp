/*
 * Defines the private-endpoint service, with some methods expanded from the rows of
 * private_endpoints_service.inc and others written by hand. The hand-written methods address one
 * endpoint service, one of its interface endpoints, the regionalized switch, or an interface
 * endpoint of an older private link. Each one checks its identifiers before a request can go out,
 * so a refused call returns an error and the fake service records nothing. For an endpoint
 * service, the checks name the project, then the service, then the provider. Paths come from
 * format strings with one {} per identifier, and each Call either decodes the answer into the
 * returned record or expects no answer for a delete.
 */
#include "tesseracirra/private_endpoints_service.h"

namespace tessocli::tesseracirra {

// Expands the rows of private_endpoints_service.inc as definitions; the methods below are the ones
// written by hand.
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/private_endpoints_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace {

// The identifiers fill the path in the order project, provider, endpoint service, which is the
// order EndpointServicePath passes them.
constexpr std::string_view kEndpointServicePath = "api/cirra/v1.0/groups/{}/privateEndpoint/{}/endpointService/{}";
// Creating an interface endpoint posts to the endpoint collection, so the path has no endpoint
// identifier.
constexpr std::string_view kNewInterfaceEndpointPath =
    "api/cirra/v1.0/groups/{}/privateEndpoint/{}/endpointService/{}/endpoint";
// The same collection with the interface endpoint's identifier as a fourth segment.
constexpr std::string_view kInterfaceEndpointPath =
    "api/cirra/v1.0/groups/{}/privateEndpoint/{}/endpointService/{}/endpoint/{}";

// The checks of every method that addresses one endpoint service: the service
// is named before the provider, although the path has the provider first.
Status CheckEndpointService(std::string_view groupID, std::string_view cloudProvider,
                            std::string_view endpointServiceID) {
  // The project is checked first of all.
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  // The service is checked before the provider, so with both empty the error reports
  // endpointServiceID.
  if (endpointServiceID.empty()) return Fail(MustBeSet("endpointServiceID"));
  if (cloudProvider.empty()) return Fail(MustBeSet("cloudProvider"));
  return Ok();
}

// format names the project, the provider and the endpoint service.
Result<std::string> EndpointServicePath(std::string_view groupID, std::string_view cloudProvider,
                                        std::string_view endpointServiceID,
                                        std::string_view format = kEndpointServicePath) {
  // Path fills the {} slots in order and escapes each value, so /sub/pe becomes %2Fsub%2Fpe. This
  // function runs no checks, so its callers run CheckEndpointService first.
  return Path(format,
              {{"groupID", groupID}, {"cloudProvider", cloudProvider}, {"endpointServiceID", endpointServiceID}});
}

// One interface endpoint of an endpoint service, after all four checks.
Result<std::string> InterfaceEndpointPath(std::string_view groupID, std::string_view cloudProvider,
                                          std::string_view endpointServiceID, std::string_view privateEndpointID) {
  // The three service checks come first, so an empty provider is reported even when the endpoint
  // identifier is empty too.
  if (auto checked = CheckEndpointService(groupID, cloudProvider, endpointServiceID); !checked) {
    return Fail(checked.error());
  }
  if (privateEndpointID.empty()) return Fail(MustBeSet("privateEndpointID"));
  // All four checks have passed by this point, so every segment is filled.
  return Path(kInterfaceEndpointPath, {{"groupID", groupID},
                                       {"cloudProvider", cloudProvider},
                                       {"endpointServiceID", endpointServiceID},
                                       {"privateEndpointID", privateEndpointID}});
}

}  // namespace

// Adds an interface endpoint to an endpoint service and returns the connection record the service
// answers with.
Result<InterfaceEndpointConnection> PrivateEndpointsService::AddOnePrivateEndpoint(
    const Context& ctx, std::string_view groupID, std::string_view cloudProvider, std::string_view endpointServiceID,
    const InterfaceEndpointConnection* createRequest, Response* response) {
  // The identifier checks run before the null check, so an empty provider together with a null
  // request reports the provider.
  if (auto checked = CheckEndpointService(groupID, cloudProvider, endpointServiceID); !checked) {
    return Fail(checked.error());
  }
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  // The request record is sent as it stands to the endpoint collection path.
  return Call<answer::Decoded<InterfaceEndpointConnection>>(
      *Client, ctx, "POST",
      EndpointServicePath(groupID, cloudProvider, endpointServiceID, kNewInterfaceEndpointPath),
      wire::RefOf(*createRequest), response);
}

// Deletes an endpoint service and expects no answer body.
Status PrivateEndpointsService::Delete(const Context& ctx, std::string_view groupID, std::string_view cloudProvider,
                                       std::string_view endpointServiceID, Response* response) {
  // The check's Status has the same type as the result, so it is returned directly.
  if (auto checked = CheckEndpointService(groupID, cloudProvider, endpointServiceID); !checked) return checked;
  return Call<answer::Nothing>(*Client, ctx, "DELETE", EndpointServicePath(groupID, cloudProvider, endpointServiceID),
                               std::nullopt, response);
}

// This method has no check of its own: a failed InterfaceEndpointPath travels into Call as the
// path, and the call returns that error without sending anything.
Status PrivateEndpointsService::DeleteOnePrivateEndpoint(const Context& ctx, std::string_view groupID,
                                                         std::string_view cloudProvider,
                                                         std::string_view endpointServiceID,
                                                         std::string_view privateEndpointID, Response* response) {
  return Call<answer::Nothing>(*Client, ctx, "DELETE",
                               InterfaceEndpointPath(groupID, cloudProvider, endpointServiceID, privateEndpointID),
                               std::nullopt, response);
}

// Reads one endpoint service after the same three checks.
Result<PrivateEndpointConnection> PrivateEndpointsService::Get(const Context& ctx, std::string_view groupID,
                                                               std::string_view cloudProvider,
                                                               std::string_view endpointServiceID, Response* response) {
  if (auto checked = CheckEndpointService(groupID, cloudProvider, endpointServiceID); !checked) {
    return Fail(checked.error());
  }
  return Call<answer::Decoded<PrivateEndpointConnection>>(
      *Client, ctx, "GET", EndpointServicePath(groupID, cloudProvider, endpointServiceID), std::nullopt, response);
}

// Like DeleteOnePrivateEndpoint, this relies on InterfaceEndpointPath for every check.
Result<InterfaceEndpointConnection> PrivateEndpointsService::GetOnePrivateEndpoint(
    const Context& ctx, std::string_view groupID, std::string_view cloudProvider, std::string_view endpointServiceID,
    std::string_view privateEndpointID, Response* response) {
  return Call<answer::Decoded<InterfaceEndpointConnection>>(
      *Client, ctx, "GET", InterfaceEndpointPath(groupID, cloudProvider, endpointServiceID, privateEndpointID),
      std::nullopt, response);
}

// Only the project is checked. The body is a bare JSON boolean, such as true, not an object, while
// the answer decodes as the setting record.
Result<RegionalizedPrivateEndpointSetting> PrivateEndpointsService::UpdateRegionalizedPrivateEndpointSetting(
    const Context& ctx, std::string_view groupID, bool enabled, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  return Call<answer::Decoded<RegionalizedPrivateEndpointSetting>>(
      *Client, ctx, "PATCH", Path("api/cirra/v1.0/groups/{}/privateEndpoint/regionalMode", {{"groupID", groupID}}),
      wire::RefOf(enabled), response);
}

// Checks the project, the link and the interface in that order, so with both the link and the
// interface empty, the link is reported.
Result<InterfaceEndpointConnectionDeprecated> PrivateEndpointsServiceDeprecated::AddOneInterfaceEndpoint(
    const Context& ctx, std::string_view groupID, std::string_view privateLinkID, std::string_view interfaceEndpointID,
    Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (privateLinkID.empty()) return Fail(MustBeSet("privateLinkID"));
  if (interfaceEndpointID.empty()) return Fail(MustBeSet("interfaceEndpointID"));
  // The record carries only the identifier, whose key is interfaceEndpointId; the empty fields are
  // left out, giving {"interfaceEndpointId":"vpce-1"}.
  const InterfaceEndpointConnectionDeprecated request{.ID = std::string(interfaceEndpointID)};
  return Call<answer::Decoded<InterfaceEndpointConnectionDeprecated>>(
      *Client, ctx, "POST",
      Path("api/cirra/v1.0/groups/{}/privateEndpoint/{}/interfaceEndpoints",
           {{"groupID", groupID}, {"privateLinkID", privateLinkID}}),
      wire::RefOf(request), response);
}

}  // namespace tessocli::tesseracirra
