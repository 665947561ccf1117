#pragma once
// Rolling index builds on a cluster.

#include <string_view>

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class IndexesService {
 public:
  virtual ~IndexesService() = default;
  // Starts the build; the answer is not decoded.
  virtual Status Create(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                        const IndexConfiguration* createReq, Response* response = nullptr) = 0;
};

class IndexesServiceOp : public IndexesService {
 public:
  explicit IndexesServiceOp(RequestDoer* client) : Client(client) {}
  Status Create(const Context& ctx, std::string_view groupID, std::string_view clusterName,
                const IndexConfiguration* createReq, Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
