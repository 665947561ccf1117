#pragma once
// The clusters a management server sees.

#include <string_view>

#include "corvmgr/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::corvmgr {

class ClustersService {
 public:
  virtual ~ClustersService() = default;
  virtual Result<Cluster> Get(const Context& ctx, std::string_view groupID, std::string_view clusterID,
                              tesseracirra::Response* response = nullptr) = 0;
  // The whole page; its links are not copied into the answer.
  virtual Result<Clusters> List(const Context& ctx, std::string_view groupID,
                                const tesseracirra::ListOptions* options,
                                tesseracirra::Response* response = nullptr) = 0;
  virtual Result<AllClustersProjects> ListAll(const Context& ctx,
                                              tesseracirra::Response* response = nullptr) = 0;
};

class ClustersServiceOp : public ClustersService {
 public:
  explicit ClustersServiceOp(tesseracirra::RequestDoer* client) : Client(client) {}
  Result<Cluster> Get(const Context& ctx, std::string_view groupID, std::string_view clusterID,
                      tesseracirra::Response* response = nullptr) override;
  Result<Clusters> List(const Context& ctx, std::string_view groupID,
                        const tesseracirra::ListOptions* options,
                        tesseracirra::Response* response = nullptr) override;
  Result<AllClustersProjects> ListAll(const Context& ctx,
                                      tesseracirra::Response* response = nullptr) override;

  tesseracirra::RequestDoer* Client;
};

}  // namespace tessocli::corvmgr
