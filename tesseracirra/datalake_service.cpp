/*
 * Defines the data lake, serverless instance and maintenance window services. The rows of
 * datalake_service.inc are expanded with DEFINE, and two methods are then written out by hand.
 * Each method refuses bad arguments before any request is built, then hands the method, the path
 * template with its named arguments, and the body to Call, which builds, sends and decodes.
 */
#include "tesseracirra/datalake_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/datalake_service.inc"
#undef TESSOCLI_SERVICE_ROWS

// An empty projectID fails before sending. bodyParams is not checked, so a null pointer still goes
// on to Call as the body.
Result<Cluster> ServerlessInstancesService::Create(const Context& ctx, std::string_view projectID,
                                                   const ServerlessCreateRequestParams* bodyParams,
                                                   Response* response) {
  if (projectID.empty()) return Fail(MustBeSet("projectID"));
  return Call<answer::Decoded<Cluster>>(*Client, ctx, "POST", "api/cirra/v1.0/groups/{}/serverless",
                                        {{"projectID", projectID}}, {.body = wire::RefOf(bodyParams)}, response);
}

Status MaintenanceWindowsService::Update(const Context& ctx, std::string_view groupID,
                                         const MaintenanceWindow* updateRequest, Response* response) {
  // updateRequest is checked before groupID, so with both missing the error names updateRequest.
  // It must be checked first because it is dereferenced for the body below. An empty groupID is
  // reported with CannotBeNil, not MustBeSet.
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  if (groupID.empty()) return Fail(CannotBeNil("groupID"));
  return Call<answer::Nothing>(*Client, ctx, "PATCH", "api/cirra/v1.0/groups/{}/maintenanceWindow",
                               {{"groupID", groupID}}, {.body = wire::RefOf(*updateRequest)}, response);
}

}  // namespace tessocli::tesseracirra
