#pragma once
// The transport interface: sends exactly one request and hands back the answer
// once its headers have arrived. Layers (digest authentication, fakes) wrap it.

#include "internal/errors/error.h"
#include "internal/http/message.h"

namespace tessocli::http {

class RoundTripper {
 public:
  virtual ~RoundTripper() = default;
  virtual Result<Response> RoundTrip(const Request& request) = 0;
};

}  // namespace tessocli::http
