#pragma once
// The service's default database major version, read as plain text from an
// unauthenticated path.

#include "tesseracirra/clusters_records.h"
#include "tesseracirra/doer.h"

namespace tessocli::tesseracirra {

class DefaultTesseraMajorVersionService {
 public:
  virtual ~DefaultTesseraMajorVersionService() = default;
  // The whole answer body, unchanged (no trimming).
  virtual Result<std::string> Get(const Context& ctx, Response* response = nullptr) = 0;
};

class DefaultTesseraMajorVersionServiceOp : public DefaultTesseraMajorVersionService {
 public:
  explicit DefaultTesseraMajorVersionServiceOp(PlainRequestDoer* client) : Client(client) {}
  Result<std::string> Get(const Context& ctx, Response* response = nullptr) override;

  PlainRequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
