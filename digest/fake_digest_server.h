#pragma once
// Test support: a loopback server that demands digest authentication and
// checks each response from its own copy of the password ("pub"/"priv").
// Include only from tests and benchmarks.

#include <openssl/evp.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "internal/http/fake_server.h"

namespace tessocli::digest::testing {

inline std::string HexHash(const EVP_MD* md, const std::string& text) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), out, &size, md, nullptr);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", out[i]);
  return hex;
}

// The server's reading of an Authorization header: name=value pairs, quoted
// strings unescaped.
inline std::map<std::string, std::string> ParseAuthorization(std::string header) {
  std::map<std::string, std::string> params;
  if (!header.starts_with("Digest ")) return params;
  std::size_t i = 7;
  while (i < header.size()) {
    auto equals = header.find('=', i);
    std::string name = header.substr(i, equals - i);
    std::string value;
    i = equals + 1;
    if (header[i] == '"') {
      for (++i; header[i] != '"'; ++i) {
        if (header[i] == '\\') ++i;
        value += header[i];
      }
      ++i;
    } else {
      while (i < header.size() && header[i] != ',') value += header[i++];
    }
    params[name] = value;
    if (header.compare(i, 2, ", ") == 0) i += 2;
  }
  return params;
}

// A server that demands digest authentication and checks the response the way
// a server would, from its own copy of the password.
struct DigestServer {
  DigestServer(std::string alg, bool with_qop) : algorithm(std::move(alg)), qop(with_qop) {}
  std::string algorithm;  // "MD5" or "SHA-256"
  bool qop;
  std::vector<std::string> authorizations;
  std::vector<std::string> bodies;
  // JSON answers of authenticated requests by path; other paths echo the body.
  std::map<std::string, std::string> answers;
  http::testing::FakeServer<> fake;

  std::string Start() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      bodies.push_back(req.body);
      std::string auth = req.get_header_value("Authorization");
      authorizations.push_back(auth);
      if (auth.empty()) {
        res.status = 401;
        res.set_header("WWW-Authenticate", fmt::format("Digest realm=\"tessera\", nonce=\"n0nce\", {}algorithm={}",
                                                       qop ? "qop=\"auth\", " : "", algorithm));
        res.set_content("{\"error\":401}", "application/json");
        return;
      }
      auto p = ParseAuthorization(auth);
      const EVP_MD* md = algorithm == "MD5" ? EVP_md5() : EVP_sha256();
      std::string ha1 = HexHash(md, "pub:tessera:priv");
      std::string ha2 = HexHash(md, req.method + ":" + p["uri"]);
      std::string want = qop ? HexHash(md, ha1 + ":n0nce:" + p["nc"] + ":" + p["cnonce"] + ":auth:" + ha2)
                             : HexHash(md, ha1 + ":n0nce:" + ha2);
      std::string target = req.target;
      bool ok = p["username"] == "pub" && p["uri"] == target && p["response"] == want;
      res.status = ok ? 200 : 403;
      if (auto answer = answers.find(req.path); ok && answer != answers.end()) {
        res.set_content(answer->second, "application/json");
      } else {
        res.set_content(req.body, "text/plain");
      }
    };
    fake.server().Get("/api/.*", handler);
    fake.server().Post("/api/.*", handler);
    return fake.Start();
  }
};

}  // namespace tessocli::digest::testing
