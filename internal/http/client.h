#pragma once
// The HTTP client: a transport plus the redirect rules. Redirects are followed
// here, above any authenticating transport, so credentials can be withheld
// from every origin other than the first request's.

#include <memory>

#include "internal/http/transport.h"

namespace tessocli::http {

inline constexpr int kMaxRedirects = 10;

class Client {
 public:
  explicit Client(std::shared_ptr<RoundTripper> transport) : transport_(std::move(transport)) {}

  // Sends the request and follows up to 10 redirects (http and https only).
  // 301, 302 and 303 continue as GET without a body (HEAD stays HEAD); 307 and
  // 308 repeat the method and body. When the request's context is done, its
  // error is reported in place of the transport's.
  Result<Response> Do(Request request) const;

  const std::shared_ptr<RoundTripper>& transport() const { return transport_; }

 private:
  std::shared_ptr<RoundTripper> transport_;
};

// The process-wide client for requests without credentials; it verifies
// certificates against the system's roots.
std::shared_ptr<Client> DefaultClient();

// The transport behind DefaultClient().
std::shared_ptr<RoundTripper> DefaultTransport();

}  // namespace tessocli::http
