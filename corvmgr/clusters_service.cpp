/*
 * Cluster reads. Each method refuses empty identifiers before any request, fills the path template
 * from named values, and appends paging options where it takes them. It then decodes the JSON
 * answer into the record or page.
 */
#include "corvmgr/clusters_service.h"

#include "tesseracirra/service_method.h"

namespace tessocli::corvmgr {

using tesseracirra::CallJSON;
using tesseracirra::MustBeSet;
using tesseracirra::Path;

Result<Cluster> ClustersServiceOp::Get(const Context& ctx, std::string_view groupID,
                                       std::string_view clusterID, tesseracirra::Response* response) {
  // groupId is tested first, so with both identifiers empty the error names groupId; the messages
  // use these exact names.
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterID.empty()) return Fail(MustBeSet("clusterID"));
  auto path = Path("api/public/v1.0/groups/{}/clusters/{}", {{"groupId", groupID}, {"clusterID", clusterID}});
  return CallJSON<Cluster>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<Clusters> ClustersServiceOp::List(const Context& ctx, std::string_view groupID,
                                         const tesseracirra::ListOptions* options,
                                         tesseracirra::Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  auto path = tesseracirra::WithQuery(Path("api/public/v1.0/groups/{}/clusters", {{"groupId", groupID}}), options);
  return CallJSON<Clusters>(*Client, ctx, "GET", path, std::nullopt, response);
}

// Takes no identifier and no paging: one call returns every visible project with its clusters.
Result<AllClustersProjects> ClustersServiceOp::ListAll(const Context& ctx, tesseracirra::Response* response) {
  return CallJSON<AllClustersProjects>(*Client, ctx, "GET", std::string("api/public/v1.0/clusters"),
                                       std::nullopt, response);
}

}  // namespace tessocli::corvmgr
