#pragma once
// Clusters of a project in both description forms: the single-provider form of
// API version 1.0 (ClustersService, with process arguments, sample data, change
// status and the regions open to a project) and the multi-cloud form of API
// version 1.5 (AdvancedClustersService).
//
// Every method checks its arguments first (an ArgError names the first one
// missing, and nothing is sent), then sends one request. A given *response
// receives the answer whenever one arrived, also with an API error.

#include <string_view>
#include <vector>

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class ClustersService {
 public:
  virtual ~ClustersService() = default;
  virtual Result<wire::List<Cluster>> List(const Context& ctx, std::string_view groupID,
                                           const ListOptions* options,
                                           Response* response = nullptr) = 0;
  virtual Result<Cluster> Get(const Context& ctx, std::string_view groupID,
                              std::string_view clusterName, Response* response = nullptr) = 0;
  virtual Result<Cluster> Create(const Context& ctx, std::string_view groupID,
                                 const Cluster* createRequest, Response* response = nullptr) = 0;
  virtual Result<Cluster> Update(const Context& ctx, std::string_view groupID,
                                 std::string_view clusterName, const Cluster* updateRequest,
                                 Response* response = nullptr) = 0;
  virtual tessocli::Status Delete(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                        Response* response = nullptr) = 0;
  virtual Result<ProcessArgs> UpdateProcessArgs(const Context& ctx, std::string_view groupID,
                                                std::string_view clusterName,
                                                const ProcessArgs* updateRequest,
                                                Response* response = nullptr) = 0;
  virtual Result<ProcessArgs> GetProcessArgs(const Context& ctx, std::string_view groupID,
                                             std::string_view clusterName,
                                             Response* response = nullptr) = 0;
  virtual Result<SampleDatasetJob> LoadSampleDataset(const Context& ctx, std::string_view groupID,
                                                     std::string_view clusterName,
                                                     Response* response = nullptr) = 0;
  virtual Result<SampleDatasetJob> GetSampleDatasetStatus(const Context& ctx,
                                                          std::string_view groupID,
                                                          std::string_view jobID,
                                                          Response* response = nullptr) = 0;
  // On any error an empty status comes back with the error.
  virtual Result<ClusterStatus> Status(const Context& ctx, std::string_view groupID,
                                       std::string_view clusterName,
                                       Response* response = nullptr) = 0;
  // The whole page; the answer's links are left as they are.
  virtual Result<CloudProviders> ListCloudProviderRegions(const Context& ctx,
                                                          std::string_view groupID,
                                                          const CloudProviderRegionsOptions* options,
                                                          Response* response = nullptr) = 0;
};

class ClustersServiceOp : public ClustersService {
 public:
  explicit ClustersServiceOp(RequestDoer* client) : Client(client) {}

  Result<wire::List<Cluster>> List(const Context& ctx, std::string_view groupID,
                                   const ListOptions* options, Response* response = nullptr) override;
  Result<Cluster> Get(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                      Response* response = nullptr) override;
  Result<Cluster> Create(const Context& ctx, std::string_view groupID, const Cluster* createRequest,
                         Response* response = nullptr) override;
  Result<Cluster> Update(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                         const Cluster* updateRequest, Response* response = nullptr) override;
  tessocli::Status Delete(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                          Response* response = nullptr) override;
  Result<ProcessArgs> UpdateProcessArgs(const Context& ctx, std::string_view groupID,
                                        std::string_view clusterName,
                                        const ProcessArgs* updateRequest,
                                        Response* response = nullptr) override;
  Result<ProcessArgs> GetProcessArgs(const Context& ctx, std::string_view groupID,
                                     std::string_view clusterName, Response* response = nullptr) override;
  Result<SampleDatasetJob> LoadSampleDataset(const Context& ctx, std::string_view groupID,
                                             std::string_view clusterName,
                                             Response* response = nullptr) override;
  Result<SampleDatasetJob> GetSampleDatasetStatus(const Context& ctx, std::string_view groupID,
                                                  std::string_view jobID,
                                                  Response* response = nullptr) override;
  Result<ClusterStatus> Status(const Context& ctx, std::string_view groupID,
                               std::string_view clusterName, Response* response = nullptr) override;
  Result<CloudProviders> ListCloudProviderRegions(const Context& ctx, std::string_view groupID,
                                                  const CloudProviderRegionsOptions* options,
                                                  Response* response = nullptr) override;

  RequestDoer* Client;
};

class AdvancedClustersService {
 public:
  virtual ~AdvancedClustersService() = default;
  // The whole page; its links also go into the answer.
  virtual Result<AdvancedClustersResponse> List(const Context& ctx, std::string_view groupID,
                                                const ListOptions* options,
                                                Response* response = nullptr) = 0;
  virtual Result<AdvancedCluster> Get(const Context& ctx, std::string_view groupID,
                                      std::string_view clusterName,
                                      Response* response = nullptr) = 0;
  virtual Result<AdvancedCluster> Create(const Context& ctx, std::string_view groupID,
                                         const AdvancedCluster* createRequest,
                                         Response* response = nullptr) = 0;
  virtual Result<AdvancedCluster> Update(const Context& ctx, std::string_view groupID,
                                         std::string_view clusterName,
                                         const AdvancedCluster* updateRequest,
                                         Response* response = nullptr) = 0;
  virtual tessocli::Status Delete(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                        Response* response = nullptr) = 0;
};

class AdvancedClustersServiceOp : public AdvancedClustersService {
 public:
  explicit AdvancedClustersServiceOp(RequestDoer* client) : Client(client) {}

  Result<AdvancedClustersResponse> List(const Context& ctx, std::string_view groupID,
                                        const ListOptions* options, Response* response = nullptr) override;
  Result<AdvancedCluster> Get(const Context& ctx, std::string_view groupID,
                              std::string_view clusterName, Response* response = nullptr) override;
  Result<AdvancedCluster> Create(const Context& ctx, std::string_view groupID,
                                 const AdvancedCluster* createRequest, Response* response = nullptr) override;
  Result<AdvancedCluster> Update(const Context& ctx, std::string_view groupID,
                                 std::string_view clusterName, const AdvancedCluster* updateRequest,
                                 Response* response = nullptr) override;
  tessocli::Status Delete(const Context& ctx, std::string_view groupID,
                          std::string_view clusterName, Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
