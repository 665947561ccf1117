#pragma once
// The HTTP transports a store chooses from. The two fixed ones exist once per
// process and share their connection pools among the stores that pick them;
// a CA transport is made for each store that names a CA file.

#include <memory>
#include <string>

namespace tessocli::http {
class RoundTripper;
}

namespace tessocli::store {

// Verifies certificates against the system's roots.
std::shared_ptr<http::RoundTripper> defaultTransport();
// Does not verify the server's certificate.
std::shared_ptr<http::RoundTripper> skipVerifyTransport();
// Verifies against the certificates of the PEM text (a CA file's) only.
std::shared_ptr<http::RoundTripper> caTransport(std::string pem);

}  // namespace tessocli::store
