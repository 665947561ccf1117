#pragma once
// The caller's public IPv4 address as the cloud service sees it.

#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class IPInfoService {
 public:
  virtual ~IPInfoService() = default;
  virtual Result<IPInfo> Get(const Context& ctx, Response* response = nullptr) = 0;
};

class IPInfoServiceOp : public IPInfoService {
 public:
  explicit IPInfoServiceOp(RequestDoer* client) : Client(client) {}
  Result<IPInfo> Get(const Context& ctx, Response* response = nullptr) override;

  RequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
