#pragma once
// The one fake Tessera service of the tests: an HTTP (or HTTPS) server on
// 127.0.0.1 that demands digest authentication (or none), answers each route
// with a canned reply (or every request with one answer), and records every
// request so a test can assert method, path, query, headers and body. It
// takes digest credentials only for the target it was sent; standing as a
// proxy, asked for an absolute URL, for that URL's path and query.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
  std::string authorization;  // empty when none was sent
  std::vector<std::pair<std::string, std::string>> headers;  // every header, as the server read it
  bool authenticated = true;  // false: the fake challenged it instead of answering
  int client_port = 0;        // the port its connection came from: one port, one connection

  // The value of the named header (any case); empty when it was not sent.
  std::string Header(const std::string& name) const;
};

struct CannedReply {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;  // further answer headers
  bool echo = false;  // answer the request's own body instead of `body`
};

// The digest challenge the fake sends, and how it answers credentials that do
// not verify (a server would challenge again; a test may want them told apart).
struct DigestAuth {
  std::string algorithm = "MD5";  // or "SHA-256"
  bool qop = true;                // qop="auth"
  int refused_status = 401;
};

struct FakeServiceOptions {
  std::optional<DigestAuth> digest = DigestAuth{};  // nullopt: no authentication
  // PEM files of a certificate and its key: the fake speaks HTTPS.
  std::string cert_file;
  std::string key_file;
};
// The parameters of an Authorization "Digest ..." header, values unquoted, as
// the fake reads them.
std::map<std::string, std::string> DigestParams(const std::string& header);

// A plain site: no credentials demanded, every request answered.
inline const FakeServiceOptions kNoAuth{.digest = std::nullopt};

// The project that the tests' profiles name and their routes hold, of the form
// the commands accept for a project.
inline constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

class FakeService {
 public:
  static constexpr const char* kPublicKey = "pubkey";
  static constexpr const char* kPrivateKey = "privkey";
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  FakeService();
  explicit FakeService(FakeServiceOptions options);
  ~FakeService();
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  // Stops answering before the fake goes: later connections are refused.
  void Stop();

  // "http://127.0.0.1:PORT/" ("https://" with a certificate)
  std::string BaseURL() const;
  int Port() const { return port_; }

  // Answers requests whose method and path (without query, still escaped) match.
  // A later reply for the same route replaces the earlier one.
  void On(const std::string& method, const std::string& path, CannedReply reply);
  // Answers the route with the replies in turn; the last one repeats.
  void OnSequence(const std::string& method, const std::string& path, std::vector<CannedReply> replies);
  // Lets `handler` answer requests of the method whose path matches the
  // regular expression `pattern` and no On route: for answers a canned reply
  // cannot give (streamed, slow, cut off).
  void OnMatch(const std::string& method, const std::string& pattern, Handler handler);
  // The reply to every request no route answers; until set, 404 with an API
  // error body.
  void Answer(CannedReply reply);

  // Requests the fake answered (with digest, the authenticated ones), in
  // arrival order.
  std::vector<RecordedRequest> Requests() const;
  // Every request, the challenged ones too.
  std::vector<RecordedRequest> AllRequests() const;
  // The answered requests as "METHOD target", as their bodies, and as
  // "METHOD target body" ("METHOD target" without a body).
  std::vector<std::string> Targets() const;
  std::vector<std::string> Bodies() const;
  std::vector<std::string> RequestLines() const;
  // Requests that arrived without (valid) credentials.
  int UnauthenticatedCount() const;

 private:
  struct Match {
    std::string method;
    std::string pattern;
    Handler handler;
  };
  void Handle(const httplib::Request& request, httplib::Response& response);
  bool Authorized(const httplib::Request& request) const;
  void Challenge(const httplib::Request& request, httplib::Response& response);
  bool Respond(const RecordedRequest& recorded, const httplib::Request& request, httplib::Response& response);

  FakeServiceOptions options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::map<std::string, std::vector<CannedReply>> routes_;
  std::vector<Match> matches_;
  std::optional<CannedReply> answer_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace tessocli::clitest
