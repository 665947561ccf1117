/*
 * Builds the HTTP transports a store picks from, each a CurlTransport. The default and skip-verify
 * transports are function-local statics, made on their first call and shared by every later
 * caller, while each caTransport call makes a new one. Both non-default transports start from
 * Hardened's timeouts.
 */
#include "internal/store/transports.h"

#include "internal/errors/gofmt.h"
#include "internal/http/curl_transport.h"

namespace tessocli::store {
namespace {

using namespace std::chrono_literals;

// Limits the TLS handshake to 5 seconds and the wait for response headers to 60 seconds; every
// other setting keeps its default.
http::TransportSettings Hardened() {
  http::TransportSettings settings;
  settings.tls_handshake_timeout = 5s;
  settings.response_header_timeout = 60s;
  return settings;
}

}  // namespace

std::shared_ptr<http::RoundTripper> defaultTransport() {
  // Uses plain default settings, so none of Hardened's timeouts apply here.
  static const std::shared_ptr<http::RoundTripper> transport =
      std::make_shared<http::CurlTransport>(http::TransportSettings{});
  return transport;
}

std::shared_ptr<http::RoundTripper> skipVerifyTransport() {
  static const std::shared_ptr<http::RoundTripper> transport = [] {
    http::TransportSettings settings = Hardened();
    settings.verify_peer = false;
    return std::make_shared<http::CurlTransport>(settings);
  }();
  return transport;
}

std::shared_ptr<http::RoundTripper> caTransport(std::string pem) {
  http::TransportSettings settings = Hardened();
  settings.ca_pem = std::move(pem);
  return std::make_shared<http::CurlTransport>(std::move(settings));
}

}  // namespace tessocli::store
