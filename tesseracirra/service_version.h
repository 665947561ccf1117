#pragma once
// The server's version, read from the header of the unauthenticated version
// endpoint. Both API clients reach this same service object.

#include <optional>

#include "internal/context/context.h"
#include "internal/errors/error.h"
#include "tesseracirra/doer.h"
#include "tesseracirra/response.h"

namespace tessocli::tesseracirra {

class ServiceVersionService {
 public:
  virtual ~ServiceVersionService() = default;
  // The version from the answer's header; absent when the header is missing.
  virtual Result<std::optional<ServiceVersion>> Get(const Context& ctx, Response* response = nullptr) = 0;
};

class ServiceVersionServiceOp : public ServiceVersionService {
 public:
  explicit ServiceVersionServiceOp(PlainRequestDoer* client) : Client(client) {}
  Result<std::optional<ServiceVersion>> Get(const Context& ctx, Response* response = nullptr) override;

  PlainRequestDoer* Client;
};

}  // namespace tessocli::tesseracirra
