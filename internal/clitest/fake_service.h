#pragma once
// A fake Cirra service for end-to-end tests: an HTTP server on 127.0.0.1 that
// demands digest authentication (MD5, qop "auth") for every route, answers each
// route with a canned reply, and records every authenticated request so a test
// can assert method, path, query and body.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace tessocli::clitest {

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query exactly as sent (still escaped)
  std::string path;    // target without its query
  std::string query;   // raw query, without "?"
  std::string body;
  std::string accept;
  std::string content_type;
  std::string user_agent;
};

struct CannedReply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  // Extra response headers, such as the service-version header.
  std::vector<std::pair<std::string, std::string>> headers = {};
};

class FakeService {
 public:
  static constexpr const char* kPublicKey = "pubkey";
  static constexpr const char* kPrivateKey = "privkey";

  FakeService();
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  // "http://127.0.0.1:PORT/"
  std::string BaseURL() const;

  // Answers requests whose method and path (without query, still escaped) match.
  // A later reply for the same route replaces the earlier one. Unknown routes get
  // 404 with an API error body.
  void On(const std::string& method, const std::string& path, CannedReply reply);
  // Answers the route with the replies in turn; the last one repeats.
  void OnSequence(const std::string& method, const std::string& path, std::vector<CannedReply> replies);

  // Authenticated requests in arrival order.
  std::vector<RecordedRequest> Requests() const;
  // Requests that arrived without (valid) credentials.
  int UnauthenticatedCount() const;

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);
  bool Authorized(const httplib::Request& request) const;

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::map<std::string, std::vector<CannedReply>> routes_;
  std::vector<RecordedRequest> requests_;
  int unauthenticated_ = 0;
};

}  // namespace tessocli::clitest
