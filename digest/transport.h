#pragma once
// HTTP digest access authentication (MD5 and SHA-256, qop "auth" or none) as
// a transport layer: each request goes out once without credentials and, on a
// 401 challenge, once more with an Authorization header. Nothing is cached
// between requests.

#include <memory>
#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/http/transport.h"

namespace tessocli::http {
class Client;
}

namespace tessocli::digest {

// "transport is nil"
const Error& ErrNilTransport();
// "challenge is bad"
const Error& ErrBadChallenge();
// "alg not implemented"
const Error& ErrAlgNotImplemented();
// A parameter value with a line break or other control character would let a
// server (or a key) inject header text; such a request is never sent.
const Error& ErrControlCharacter();

class Transport : public http::RoundTripper {
 public:
  std::string Username;
  std::string Password;
  std::shared_ptr<http::RoundTripper> Transport;  // the inner transport that really sends

  Result<http::Response> RoundTrip(const http::Request& request) override;

  // A new HTTP client whose transport is a copy of this one.
  Result<std::shared_ptr<http::Client>> Client() const;
};

// The parsed WWW-Authenticate challenge.
struct challenge {
  std::string Realm, Domain, Nonce, Opaque, Stale, Algorithm, Qop;
};

Result<challenge> parseChallenge(std::string_view header);

// The state of one authenticated request.
struct credentials {
  std::string Username, Realm, Nonce, DigestURI, Algorithm, Cnonce, Opaque, MessageQop;
  int NonceCount = 0;
  std::string method, password;

  // The Authorization header value; fills Cnonce and NonceCount.
  Result<std::string> authorize();
};

}  // namespace tessocli::digest
