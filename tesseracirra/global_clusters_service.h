#pragma once
// Managed namespaces and custom zone mappings of a global (zone-sharded)
// cluster. No method tests the project identifier.

#include <string_view>

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class GlobalClustersService {
 public:
  virtual ~GlobalClustersService() = default;
  virtual Result<GlobalCluster> Get(const Context& ctx, std::string_view groupID,
                                    std::string_view clusterName,
                                    Response* response = nullptr) = 0;
  virtual Result<GlobalCluster> AddManagedNamespace(const Context& ctx, std::string_view groupID,
                                                    std::string_view clusterName,
                                                    const ManagedNamespace* createRequest,
                                                    Response* response = nullptr) = 0;
  // Sends no body: the namespace goes into the query as collection= and db=.
  virtual Result<GlobalCluster> DeleteManagedNamespace(const Context& ctx, std::string_view groupID,
                                                       std::string_view clusterName,
                                                       const ManagedNamespace* createRequest,
                                                       Response* response = nullptr) = 0;
  virtual Result<GlobalCluster> AddCustomZoneMappings(
      const Context& ctx, std::string_view groupID, std::string_view clusterName,
      const CustomZoneMappingsRequest* createRequest, Response* response = nullptr) = 0;
  virtual Result<GlobalCluster> DeleteCustomZoneMappings(const Context& ctx,
                                                         std::string_view groupID,
                                                         std::string_view clusterName,
                                                         Response* response = nullptr) = 0;
};

class GlobalClustersServiceOp : public GlobalClustersService {
 public:
  explicit GlobalClustersServiceOp(RequestDoer* client) : Client(client) {}
  Result<GlobalCluster> Get(const Context& ctx, std::string_view groupID,
                            std::string_view clusterName, Response* response = nullptr) override;
  Result<GlobalCluster> AddManagedNamespace(const Context& ctx, std::string_view groupID,
                                            std::string_view clusterName,
                                            const ManagedNamespace* createRequest,
                                            Response* response = nullptr) override;
  Result<GlobalCluster> DeleteManagedNamespace(const Context& ctx, std::string_view groupID,
                                               std::string_view clusterName,
                                               const ManagedNamespace* createRequest,
                                               Response* response = nullptr) override;
  Result<GlobalCluster> AddCustomZoneMappings(const Context& ctx, std::string_view groupID,
                                              std::string_view clusterName,
                                              const CustomZoneMappingsRequest* createRequest,
                                              Response* response = nullptr) override;
  Result<GlobalCluster> DeleteCustomZoneMappings(const Context& ctx, std::string_view groupID,
                                                 std::string_view clusterName,
                                                 Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
