/*
 * Sends the cluster, process-argument, sample-dataset, status and region requests of API version
 * 1.0 and the cluster requests of version 1.5. Each method first checks the group id and, in most,
 * the cluster name or request pointer, failing before any request when a check fails. It then
 * fills a path template with Path, adds query options through WithQuery where it takes them, and
 * hands the method, path and optional body to CallJSON or CallJSONNoResult on the shared Client,
 * with the caller's Response. Each returns the decoded answer record; Delete returns only a
 * status, and the 1.0 List just the page's Results.
 */
#include "tesseracirra/clusters_service.h"

#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {
namespace {

// Each {} is a placeholder; every call lists its Path pairs in placeholder order, group id first,
// then the cluster name or job id.
constexpr std::string_view kClustersPath = "api/cirra/v1.0/groups/{}/clusters";
constexpr std::string_view kClusterPath = "api/cirra/v1.0/groups/{}/clusters/{}";
constexpr std::string_view kProcessArgsPath = "api/cirra/v1.0/groups/{}/clusters/{}/processArgs";
constexpr std::string_view kSampleDatasetPath = "api/cirra/v1.0/groups/{}/sampleDatasetLoad/{}";
constexpr std::string_view kStatusPath = "api/cirra/v1.0/groups/{}/clusters/{}/status";
constexpr std::string_view kRegionsPath = "api/cirra/v1.0/groups/{}/clusters/provider/regions";

// These differ from the 1.0 cluster templates only in the version segment, and carry
// AdvancedCluster records.
constexpr std::string_view kAdvancedClustersPath = "api/cirra/v1.5/groups/{}/clusters";
constexpr std::string_view kAdvancedClusterPath = "api/cirra/v1.5/groups/{}/clusters/{}";

}  // namespace

// ---- ClustersServiceOp ------------------------------------------------------

Result<wire::List<Cluster>> ClustersServiceOp::List(const Context& ctx, std::string_view groupID,
                                                    const ListOptions* options,
                                                    Response* response) {
  // The check runs before any path is built, so a missing group id fails without contacting the
  // service.
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  // The paging options become the query of the path; the body is std::nullopt since GET sends
  // none.
  auto path = WithQuery(Path(kClustersPath, {{"groupId", groupID}}), options);
  auto page = CallJSON<clustersResponse>(*Client, ctx, "GET", path, std::nullopt, response);
  if (!page) return Fail(page.error());
  // Links go from the page into response before Results is moved out, since the page itself is not
  // returned.
  CopyLinks(*page, response);
  return std::move(page->Results);
}

Result<Cluster> ClustersServiceOp::Get(const Context& ctx, std::string_view groupID,
                                       std::string_view clusterName, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("name"));
  // Get checks the cluster name as well as the group id, since both fill the path.
  auto path = Path(kClusterPath, {{"groupId", groupID}, {"name", clusterName}});
  return CallJSON<Cluster>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<Cluster> ClustersServiceOp::Create(const Context& ctx, std::string_view groupID,
                                          const Cluster* createRequest, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  // A null request is refused with CannotBeNil; otherwise the request goes by reference through
  // wire::RefOf as the POST body.
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  auto path = Path(kClustersPath, {{"groupId", groupID}});
  return CallJSON<Cluster>(*Client, ctx, "POST", path, wire::RefOf(*createRequest), response);
}

Result<Cluster> ClustersServiceOp::Update(const Context& ctx, std::string_view groupID,
                                          std::string_view clusterName,
                                          const Cluster* updateRequest, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  // Update fills the same single-cluster template as Get and sends the record as the PATCH body.
  auto path = Path(kClusterPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  return CallJSON<Cluster>(*Client, ctx, "PATCH", path, wire::RefOf(*updateRequest), response);
}

tessocli::Status ClustersServiceOp::Delete(const Context& ctx, std::string_view groupID,
                                           std::string_view clusterName, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("clusterName"));
  auto path = Path(kClusterPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  // CallJSONNoResult returns only a status, so nothing is decoded into a record here.
  return CallJSONNoResult(*Client, ctx, "DELETE", path, std::nullopt, response);
}

Result<ProcessArgs> ClustersServiceOp::UpdateProcessArgs(const Context& ctx,
                                                         std::string_view groupID,
                                                         std::string_view clusterName,
                                                         const ProcessArgs* updateRequest,
                                                         Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  // Process arguments sit at their own sub-path of the cluster; the body is a ProcessArgs record
  // and the answer decodes into the same type.
  auto path = Path(kProcessArgsPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  return CallJSON<ProcessArgs>(*Client, ctx, "PATCH", path, wire::RefOf(*updateRequest), response);
}

Result<ProcessArgs> ClustersServiceOp::GetProcessArgs(const Context& ctx, std::string_view groupID,
                                                      std::string_view clusterName,
                                                      Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("name"));
  // GET sends no body and decodes the answer into a ProcessArgs.
  auto path = Path(kProcessArgsPath, {{"groupId", groupID}, {"name", clusterName}});
  return CallJSON<ProcessArgs>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<SampleDatasetJob> ClustersServiceOp::LoadSampleDataset(const Context& ctx,
                                                              std::string_view groupID,
                                                              std::string_view clusterName,
                                                              Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("name"));
  auto path = Path(kSampleDatasetPath, {{"groupId", groupID}, {"name", clusterName}});
  // POST with no body: the cluster name in the path is the whole request, and the answer is a
  // SampleDatasetJob.
  return CallJSON<SampleDatasetJob>(*Client, ctx, "POST", path, std::nullopt, response);
}

Result<SampleDatasetJob> ClustersServiceOp::GetSampleDatasetStatus(const Context& ctx,
                                                                   std::string_view groupID,
                                                                   std::string_view jobID,
                                                                   Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  // Uses the same template as LoadSampleDataset, but here the second segment is a job id and the
  // method is GET.
  auto path = Path(kSampleDatasetPath, {{"groupId", groupID}, {"jobId", jobID}});
  return CallJSON<SampleDatasetJob>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<ClusterStatus> ClustersServiceOp::Status(const Context& ctx, std::string_view groupID,
                                                std::string_view clusterName,
                                                Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("name"));
  auto path = Path(kStatusPath, {{"groupId", groupID}, {"name", clusterName}});
  // The status sub-path answers a ClusterStatus holding ChangeStatus.
  return CallJSON<ClusterStatus>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<CloudProviders> ClustersServiceOp::ListCloudProviderRegions(
    const Context& ctx, std::string_view groupID, const CloudProviderRegionsOptions* options,
    Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  // Each element of Providers becomes its own providers key; the whole CloudProviders page is
  // returned, not just its results.
  auto path = WithQuery(Path(kRegionsPath, {{"groupId", groupID}}), options);
  return CallJSON<CloudProviders>(*Client, ctx, "GET", path, std::nullopt, response);
}

// ---- AdvancedClustersServiceOp ---------------------------------------------

Result<AdvancedClustersResponse> AdvancedClustersServiceOp::List(const Context& ctx,
                                                                 std::string_view groupID,
                                                                 const ListOptions* options,
                                                                 Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  auto path = WithQuery(Path(kAdvancedClustersPath, {{"groupId", groupID}}), options);
  // Unlike the 1.0 List, the page is returned whole. Its links are copied into response only when
  // the call succeeds, and a failure passes through unchanged.
  auto page = CallJSON<AdvancedClustersResponse>(*Client, ctx, "GET", path, std::nullopt, response);
  if (page) CopyLinks(*page, response);
  return page;
}

Result<AdvancedCluster> AdvancedClustersServiceOp::Get(const Context& ctx, std::string_view groupID,
                                                       std::string_view clusterName,
                                                       Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("name"));
  // Mirrors the 1.0 Get on the 1.5 template, decoding an AdvancedCluster.
  auto path = Path(kAdvancedClusterPath, {{"groupId", groupID}, {"name", clusterName}});
  return CallJSON<AdvancedCluster>(*Client, ctx, "GET", path, std::nullopt, response);
}

Result<AdvancedCluster> AdvancedClustersServiceOp::Create(const Context& ctx,
                                                          std::string_view groupID,
                                                          const AdvancedCluster* createRequest,
                                                          Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  auto path = Path(kAdvancedClustersPath, {{"groupId", groupID}});
  // The AdvancedCluster request goes as the POST body, by reference through wire::RefOf.
  return CallJSON<AdvancedCluster>(*Client, ctx, "POST", path, wire::RefOf(*createRequest),
                                   response);
}

Result<AdvancedCluster> AdvancedClustersServiceOp::Update(const Context& ctx,
                                                          std::string_view groupID,
                                                          std::string_view clusterName,
                                                          const AdvancedCluster* updateRequest,
                                                          Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  // PATCH on the 1.5 single-cluster template; the answer decodes into an AdvancedCluster.
  auto path = Path(kAdvancedClusterPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  return CallJSON<AdvancedCluster>(*Client, ctx, "PATCH", path, wire::RefOf(*updateRequest),
                                   response);
}

tessocli::Status AdvancedClustersServiceOp::Delete(const Context& ctx, std::string_view groupID,
                                                   std::string_view clusterName,
                                                   Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("clusterName"));
  // Deletion on the 1.5 template; only a status comes back.
  auto path = Path(kAdvancedClusterPath, {{"groupId", groupID}, {"clusterName", clusterName}});
  return CallJSONNoResult(*Client, ctx, "DELETE", path, std::nullopt, response);
}

}  // namespace tessocli::tesseracirra
