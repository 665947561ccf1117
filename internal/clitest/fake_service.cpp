#include "internal/clitest/fake_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <strings.h>

namespace tessocli::clitest {
namespace {

constexpr const char* kRealm = "Cirra";
constexpr const char* kNonce = "5f0c4b2e9a";

std::string HexHash(const std::string& algorithm, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, algorithm == "MD5" ? EVP_md5() : EVP_sha256(), nullptr);
  std::string hex;
  char buffer[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(buffer, sizeof buffer, "%02x", digest[i]);
    hex += buffer;
  }
  return hex;
}

// A quoted value from just after its opening quote; backslashes escape.
std::string QuotedValue(const std::string& header, size_t& pos) {
  std::string value;
  for (; pos < header.size() && header[pos] != '"'; ++pos) {
    if (header[pos] == '\\' && pos + 1 < header.size()) ++pos;
    value += header[pos];
  }
  ++pos;
  return value;
}


// The target as the server behind a proxy gets it: a request sent through a
// proxy names the absolute URL, whose path and query are what the digest
// answer signs.
std::string OriginForm(const std::string& target) {
  const size_t scheme_end = target.find("://");
  if (target.starts_with('/') || scheme_end == std::string::npos) return target;
  const size_t path = target.find_first_of("/?", scheme_end + 3);
  if (path == std::string::npos) return "/";
  return target[path] == '/' ? target.substr(path) : "/" + target.substr(path);
}

std::string RouteKey(const std::string& method, const std::string& path) {
  return method + " " + path;
}

RecordedRequest Record(const httplib::Request& request) {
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
  recorded.authorization = request.get_header_value("Authorization");
  recorded.headers.assign(request.headers.begin(), request.headers.end());
  recorded.client_port = request.remote_port;
  return recorded;
}

void Reply(const CannedReply& reply, const httplib::Request& request, httplib::Response& response) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.echo) {
    response.set_content(request.body, reply.content_type);
  } else if (!reply.body.empty()) {
    response.set_content(reply.body, reply.content_type);
  }
}

// Far longer than any test: the fake never drops an idle connection on its
// own clock. A program held up past a short limit (a loaded machine) would
// otherwise meet a closed connection, and answer "empty reply" or send its
// request again on a fresh one, which the test would see as its fault.
constexpr time_t kKeepAliveSeconds = 300;

// Ends this process's side of every connection accepted on `port` (sockets
// whose own address has the port and that have a peer: not the listener, not
// a client of the fake). The server's worker waiting on an idle connection
// then reads its end at once instead of waiting out the keep-alive limit.
void ShutDownAccepted(int port) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    sockaddr_in own{};
    sockaddr_in peer{};
    socklen_t length = sizeof own;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) != 0 || own.sin_family != AF_INET ||
        ntohs(own.sin_port) != port) {
      continue;
    }
    length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0) ::shutdown(fd, SHUT_RDWR);
  }
}

std::unique_ptr<httplib::Server> NewServer(const FakeServiceOptions& options) {
  if (options.cert_file.empty()) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(options.cert_file.c_str(), options.key_file.c_str());
}

}  // namespace

std::map<std::string, std::string> DigestParams(const std::string& header) {
  std::map<std::string, std::string> params;
  if (header.rfind("Digest ", 0) != 0) return params;
  size_t pos = 7;
  while (pos < header.size()) {
    while (pos < header.size() && (header[pos] == ' ' || header[pos] == ',')) ++pos;
    size_t eq = header.find('=', pos);
    if (eq == std::string::npos) break;
    std::string key = header.substr(pos, eq - pos);
    pos = eq + 1;
    if (pos < header.size() && header[pos] == '"') {
      ++pos;
      params[key] = QuotedValue(header, pos);
    } else {
      size_t comma = std::min(header.find(',', pos), header.size());
      params[key] = header.substr(pos, comma - pos);
      pos = comma;
    }
  }
  return params;
}

std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return "";
}

FakeService::FakeService() : FakeService(FakeServiceOptions{}) {}

FakeService::FakeService(FakeServiceOptions options)
    : options_(std::move(options)), server_(NewServer(options_)) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Patch(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
  server_->set_keep_alive_timeout(kKeepAliveSeconds);
  // Answers are written in several pieces; without this, delayed ACKs stall each one.
  server_->set_tcp_nodelay(true);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake service: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FakeService::~FakeService() { Stop(); }

void FakeService::Stop() {
  server_->stop();
  // A client still alive (one in the test's own process) may keep a
  // connection idle: stopping must not wait for the keep-alive limit.
  ShutDownAccepted(port_);
  if (thread_.joinable()) thread_.join();
}

std::string FakeService::BaseURL() const {
  return (options_.cert_file.empty() ? "http" : "https") + std::string("://127.0.0.1:") + std::to_string(port_) + "/";
}

void FakeService::On(const std::string& method, const std::string& path, CannedReply reply) {
  OnSequence(method, path, {std::move(reply)});
}

void FakeService::OnSequence(const std::string& method, const std::string& path,
                             std::vector<CannedReply> replies) {
  std::lock_guard lock(mu_);
  routes_[RouteKey(method, path)] = std::move(replies);
}

void FakeService::OnMatch(const std::string& method, const std::string& pattern, Handler handler) {
  std::lock_guard lock(mu_);
  matches_.push_back({method, pattern, std::move(handler)});
}

void FakeService::Answer(CannedReply reply) {
  std::lock_guard lock(mu_);
  answer_ = std::move(reply);
}

std::vector<RecordedRequest> FakeService::Requests() const {
  std::vector<RecordedRequest> answered;
  for (auto& request : AllRequests()) {
    if (request.authenticated) answered.push_back(std::move(request));
  }
  return answered;
}

std::vector<RecordedRequest> FakeService::AllRequests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

namespace {

template <class Format>
std::vector<std::string> Each(const std::vector<RecordedRequest>& requests, Format format) {
  std::vector<std::string> out;
  out.reserve(requests.size());
  for (const auto& r : requests) out.push_back(format(r));
  return out;
}

}  // namespace

std::vector<std::string> FakeService::Targets() const {
  return Each(Requests(), [](const RecordedRequest& r) { return r.method + " " + r.target; });
}

std::vector<std::string> FakeService::Bodies() const {
  return Each(Requests(), [](const RecordedRequest& r) { return r.body; });
}

std::vector<std::string> FakeService::RequestLines() const {
  return Each(Requests(), [](const RecordedRequest& r) {
    return r.method + " " + r.target + (r.body.empty() ? "" : " " + r.body);
  });
}

int FakeService::UnauthenticatedCount() const {
  std::lock_guard lock(mu_);
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [](const RecordedRequest& r) { return !r.authenticated; }));
}

bool FakeService::Authorized(const httplib::Request& request) const {
  const DigestAuth& digest = *options_.digest;
  auto params = DigestParams(request.get_header_value("Authorization"));
  // The server library hands header values over URL-decoded, so the uri
  // parameter is compared with the decoded target, and the digest is taken
  // over the target as sent, which the client's uri named.
  const std::string target = OriginForm(request.target);
  if (params["username"] != kPublicKey || params["realm"] != kRealm || params["nonce"] != kNonce ||
      params["uri"] != httplib::detail::decode_url(target, false)) {
    return false;
  }
  auto hash = [&digest](const std::string& text) { return HexHash(digest.algorithm, text); };
  std::string ha1 = hash(std::string(kPublicKey) + ":" + kRealm + ":" + kPrivateKey);
  std::string ha2 = hash(request.method + ":" + target);
  std::string expected = params["qop"] == "auth"
                             ? hash(ha1 + ":" + kNonce + ":" + params["nc"] + ":" + params["cnonce"] + ":auth:" + ha2)
                             : hash(ha1 + ":" + kNonce + ":" + ha2);
  return params["response"] == expected;
}

void FakeService::Challenge(const httplib::Request& request, httplib::Response& response) {
  const DigestAuth& digest = *options_.digest;
  response.status = request.has_header("Authorization") ? digest.refused_status : 401;
  if (response.status == 401) {
    response.set_header("WWW-Authenticate", std::string("Digest realm=\"") + kRealm + "\", nonce=\"" + kNonce +
                                                (digest.qop ? "\", qop=\"auth" : "") +
                                                "\", algorithm=\"" + digest.algorithm + "\"");
  }
  response.set_content(R"({"error":401,"errorCode":"UNAUTHORIZED","reason":"Unauthorized"})", "application/json");
}

void FakeService::Handle(const httplib::Request& request, httplib::Response& response) {
  RecordedRequest recorded = Record(request);
  recorded.authenticated = !options_.digest || Authorized(request);
  {
    std::lock_guard lock(mu_);
    requests_.push_back(recorded);
  }
  if (!recorded.authenticated) {
    Challenge(request, response);
    return;
  }
  if (Respond(recorded, request, response)) return;
  Reply({404, R"({"detail":"No route.","error":404,"errorCode":"RESOURCE_NOT_FOUND","reason":"Not Found"})"}, request,
        response);
}

// Answers from the routes, the handlers or the one answer, in that order;
// false when none of them answers the request.
bool FakeService::Respond(const RecordedRequest& recorded, const httplib::Request& request,
                          httplib::Response& response) {
  std::unique_lock lock(mu_);
  auto found = routes_.find(RouteKey(recorded.method, recorded.path));
  if (found != routes_.end() && !found->second.empty()) {
    CannedReply reply = found->second.front();
    if (found->second.size() > 1) found->second.erase(found->second.begin());
    lock.unlock();
    Reply(reply, request, response);
    return true;
  }
  for (const Match& match : matches_) {
    if (match.method == recorded.method && std::regex_match(request.path, std::regex(match.pattern))) {
      Handler handler = match.handler;
      lock.unlock();
      handler(request, response);
      return true;
    }
  }
  if (!answer_) return false;
  CannedReply reply = *answer_;
  lock.unlock();
  Reply(reply, request, response);
  return true;
}

}  // namespace tessocli::clitest
