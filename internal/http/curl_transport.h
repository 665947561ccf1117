#pragma once
// The transport that really talks to servers, over libcurl. It never follows
// redirects and never authenticates: layers above do both. Each transport owns
// its own connection pool, so connections made under one set of certificate
// rules are never reused under another.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "internal/errors/error.h"
#include "internal/http/transport.h"

namespace tessocli::http {

// Starts what every request needs, once for the process: the shared libraries
// the program opens itself (see SetLibraryOpener), then libcurl's global
// state. The error names the library that could not be opened; every later
// call gives it again, and no request is sent. Call it before making a file
// that a request fills, so that a failure leaves nothing behind; a transport
// calls it before each request.
Status StartCurl();

// How the program opens the shared libraries every request needs, when it
// opens them itself rather than the loader at start; set before any transport
// starts. Unset, StartCurl opens nothing.
void SetLibraryOpener(Status (*open)());

// Says that the decoder of a coding an answer's head names cannot be made,
// and why (the library that cannot be opened), when the program opens
// libraries itself: libcurl makes the decoder as it reads the head, and the
// transfer under way on this thread then fails before any of its body is
// handed on, with `why` as its error in place of libcurl's own. So a request
// whose answer needs a library that is missing fails as on any other error,
// a lookup whose failure changes nothing quietly, and a request whose answer
// needs no such library never opens one.
void DecoderCannotBeMade(Error why);

struct TransportSettings {
  // false: the server's certificate is not verified at all.
  bool verify_peer = true;
  // PEM text whose certificates replace the system's trust roots.
  std::optional<std::string> ca_pem;
  std::chrono::milliseconds connect_timeout{5000};
  std::chrono::seconds keepalive{30};
  // Idle connections kept for reuse, in all (curl keeps no separate per-host cap).
  long max_idle_connections = 5;
  std::chrono::seconds idle_timeout{30};
  std::chrono::milliseconds expect_continue_timeout{1000};
  // Zero: no limit. curl times the TCP connect and the TLS handshake as one
  // phase, so a handshake limit extends the connect limit by its length.
  std::chrono::milliseconds tls_handshake_timeout{0};
  std::chrono::milliseconds response_header_timeout{0};
};

class CurlTransport : public RoundTripper {
 public:
  explicit CurlTransport(TransportSettings settings);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  Result<Response> RoundTrip(const Request& request) override;
  const TransportSettings& settings() const { return settings_; }

  struct Pool;

 private:
  void StartPool();

  TransportSettings settings_;
  std::shared_ptr<Pool> pool_;
};

}  // namespace tessocli::http
