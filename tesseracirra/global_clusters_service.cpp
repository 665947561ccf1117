/*
 * Defines the global cluster services. The rows of global_clusters_service.inc are expanded with
 * DEFINE, and DeleteManagedNamespace is written by hand because it sends the namespace as query
 * parameters on a DELETE rather than as a body.
 */
#include "tesseracirra/global_clusters_service.h"

#include "internal/wire/query.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/global_clusters_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Result<GlobalCluster> GlobalClustersService::DeleteManagedNamespace(const Context& ctx, std::string_view groupId,
                                                                    std::string_view clusterName,
                                                                    const ManagedNamespace* createRequest,
                                                                    Response* response) {
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  // Path fills each placeholder from the named arguments and returns a Result. The query is
  // appended only when the path was built; otherwise the failure goes on to Call, which returns
  // it. With both names empty, the suffix is "?collection=&db=".
  auto path = Path("api/cirra/v1.0/groups/{}/clusters/{}/globalWrites/managedNamespaces",
                   {{"groupId", groupId}, {"clusterName", clusterName}});
  // Both keys always, in key order, even when empty.
  if (path) {
    *path += "?collection=" + wire::QueryEscape(createRequest->Collection) +
             "&db=" + wire::QueryEscape(createRequest->Db);
  }
  // No body is sent, and the answer is decoded as a GlobalCluster.
  return Call<answer::Decoded<GlobalCluster>>(*Client, ctx, "DELETE", path, std::nullopt, response);
}

}  // namespace tessocli::tesseracirra
