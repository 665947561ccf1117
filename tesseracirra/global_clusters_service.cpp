#include "tesseracirra/global_clusters_service.h"

#include "internal/wire/query.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {
namespace {

constexpr std::string_view kGlobalWritesPath = "api/cirra/v1.0/groups/{}/clusters/{}/globalWrites";

Result<std::string> GlobalWritesPath(std::string_view groupID, std::string_view clusterName,
                                     std::string_view tail = {}) {
  auto path = Path(kGlobalWritesPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  if (path && !tail.empty()) *path += "/" + std::string(tail);
  return path;
}

}  // namespace

Result<GlobalCluster> GlobalClustersServiceOp::Get(const Context& ctx, std::string_view groupID,
                                                   std::string_view clusterName,
                                                   Response* response) {
  if (clusterName.empty()) return Fail(MustBeSet("clusterName"));
  return CallJSON<GlobalCluster>(*Client, ctx, "GET", GlobalWritesPath(groupID, clusterName),
                                 std::nullopt, response);
}

Result<GlobalCluster> GlobalClustersServiceOp::AddManagedNamespace(
    const Context& ctx, std::string_view groupID, std::string_view clusterName,
    const ManagedNamespace* createRequest, Response* response) {
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  return CallJSON<GlobalCluster>(*Client, ctx, "POST",
                                 GlobalWritesPath(groupID, clusterName, "managedNamespaces"),
                                 wire::RefOf(*createRequest), response);
}

Result<GlobalCluster> GlobalClustersServiceOp::DeleteManagedNamespace(
    const Context& ctx, std::string_view groupID, std::string_view clusterName,
    const ManagedNamespace* createRequest, Response* response) {
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  auto path = GlobalWritesPath(groupID, clusterName, "managedNamespaces");
  // Both keys always, in key order, even when empty.
  if (path) {
    *path += "?collection=" + wire::QueryEscape(createRequest->Collection) +
             "&db=" + wire::QueryEscape(createRequest->Db);
  }
  return CallJSON<GlobalCluster>(*Client, ctx, "DELETE", path, std::nullopt, response);
}

Result<GlobalCluster> GlobalClustersServiceOp::AddCustomZoneMappings(
    const Context& ctx, std::string_view groupID, std::string_view clusterName,
    const CustomZoneMappingsRequest* createRequest, Response* response) {
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  return CallJSON<GlobalCluster>(*Client, ctx, "POST",
                                 GlobalWritesPath(groupID, clusterName, "customZoneMapping"),
                                 wire::RefOf(*createRequest), response);
}

Result<GlobalCluster> GlobalClustersServiceOp::DeleteCustomZoneMappings(const Context& ctx,
                                                                        std::string_view groupID,
                                                                        std::string_view clusterName,
                                                                        Response* response) {
  return CallJSON<GlobalCluster>(*Client, ctx, "DELETE",
                                 GlobalWritesPath(groupID, clusterName, "customZoneMapping"),
                                 std::nullopt, response);
}

}  // namespace tessocli::tesseracirra
