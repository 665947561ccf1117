#include "internal/clitest/fake_service.h"

#include <openssl/evp.h>

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

namespace tessocli::clitest {
namespace {

constexpr const char* kRealm = "Cirra";
constexpr const char* kNonce = "5f0c4b2e9a";

std::string MD5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  char buffer[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(buffer, sizeof buffer, "%02x", digest[i]);
    hex += buffer;
  }
  return hex;
}

// Parameters of an Authorization "Digest ..." header; values unquoted.
std::map<std::string, std::string> DigestParams(const std::string& header) {
  std::map<std::string, std::string> params;
  if (header.rfind("Digest ", 0) != 0) return params;
  size_t pos = 7;
  while (pos < header.size()) {
    while (pos < header.size() && (header[pos] == ' ' || header[pos] == ',')) ++pos;
    size_t eq = header.find('=', pos);
    if (eq == std::string::npos) break;
    std::string key = header.substr(pos, eq - pos);
    std::string value;
    pos = eq + 1;
    if (pos < header.size() && header[pos] == '"') {
      size_t close = header.find('"', pos + 1);
      if (close == std::string::npos) break;
      value = header.substr(pos + 1, close - pos - 1);
      pos = close + 1;
    } else {
      size_t comma = header.find(',', pos);
      value = header.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
      pos = comma == std::string::npos ? header.size() : comma;
    }
    params[key] = value;
  }
  return params;
}

std::string RouteKey(const std::string& method, const std::string& path) {
  return method + " " + path;
}

}  // namespace

FakeService::FakeService() : server_(std::make_unique<httplib::Server>()) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Patch(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  // Idle keep-alive connections would otherwise hold stop() for seconds.
  server_->set_keep_alive_timeout(1);
  server_->set_tcp_nodelay(true);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake service: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FakeService::~FakeService() {
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakeService::BaseURL() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void FakeService::On(const std::string& method, const std::string& path, CannedReply reply) {
  OnSequence(method, path, {std::move(reply)});
}

void FakeService::OnSequence(const std::string& method, const std::string& path,
                             std::vector<CannedReply> replies) {
  std::lock_guard lock(mu_);
  routes_[RouteKey(method, path)] = std::move(replies);
}

std::vector<RecordedRequest> FakeService::Requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

int FakeService::UnauthenticatedCount() const {
  std::lock_guard lock(mu_);
  return unauthenticated_;
}

bool FakeService::Authorized(const httplib::Request& request) const {
  auto params = DigestParams(request.get_header_value("Authorization"));
  if (params["username"] != kPublicKey || params["realm"] != kRealm ||
      params["nonce"] != kNonce || params["uri"] != request.target) {
    return false;
  }
  std::string ha1 = MD5Hex(std::string(kPublicKey) + ":" + kRealm + ":" + kPrivateKey);
  std::string ha2 = MD5Hex(request.method + ":" + params["uri"]);
  std::string expected =
      params["qop"] == "auth"
          ? MD5Hex(ha1 + ":" + kNonce + ":" + params["nc"] + ":" + params["cnonce"] + ":auth:" + ha2)
          : MD5Hex(ha1 + ":" + kNonce + ":" + ha2);
  return params["response"] == expected;
}

void FakeService::Handle(const httplib::Request& request, httplib::Response& response) {
  if (!Authorized(request)) {
    {
      std::lock_guard lock(mu_);
      ++unauthenticated_;
    }
    response.status = 401;
    response.set_header("WWW-Authenticate", std::string("Digest realm=\"") + kRealm +
                                                "\", nonce=\"" + kNonce +
                                                "\", qop=\"auth\", algorithm=\"MD5\"");
    response.set_content(R"({"error":401,"errorCode":"UNAUTHORIZED","reason":"Unauthorized"})",
                         "application/json");
    return;
  }
  RecordedRequest recorded;
  recorded.method = request.method;
  recorded.target = request.target;
  size_t question = request.target.find('?');
  recorded.path = request.target.substr(0, question);
  recorded.query = question == std::string::npos ? "" : request.target.substr(question + 1);
  recorded.body = request.body;
  recorded.accept = request.get_header_value("Accept");
  recorded.content_type = request.get_header_value("Content-Type");
  recorded.user_agent = request.get_header_value("User-Agent");

  CannedReply reply{404,
                    R"({"detail":"No route.","error":404,"errorCode":"RESOURCE_NOT_FOUND","reason":"Not Found"})"};
  {
    std::lock_guard lock(mu_);
    requests_.push_back(recorded);
    auto found = routes_.find(RouteKey(recorded.method, recorded.path));
    if (found != routes_.end() && !found->second.empty()) {
      reply = found->second.front();
      if (found->second.size() > 1) found->second.erase(found->second.begin());
    }
  }
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (!reply.body.empty()) response.set_content(reply.body, reply.content_type);
}

}  // namespace tessocli::clitest
