// A server's WWW-Authenticate challenge answered through the digest
// transport: the first line is the request URL, the rest the challenge.

#include <memory>

#include "digest/transport.h"
#include "fuzz/targets.h"

namespace tessocli::fuzz {
namespace {

// Answers the first request with a 401 carrying the challenge and keeps the
// Authorization header of the second.
class ChallengingServer : public http::RoundTripper {
 public:
  explicit ChallengingServer(std::string challenge) : challenge_(std::move(challenge)) {}

  Result<http::Response> RoundTrip(const http::Request& request) override {
    http::Response response;
    if (++requests_ == 1) {
      response.status_code = 401;
      response.headers.Set("WWW-Authenticate", challenge_);
    } else {
      response.status_code = 200;
      authorization_ = request.headers.Get("Authorization");
    }
    response.body = std::make_unique<http::StringBody>("");
    return response;
  }

  const std::string& Authorization() const { return authorization_; }

 private:
  std::string challenge_;
  std::string authorization_;
  int requests_ = 0;
};

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

void FuzzDigestChallenge(std::string_view input) {
  auto [url, challenge] = SplitLine(input);
  auto server = std::make_shared<ChallengingServer>(std::string(challenge));
  digest::Transport transport;
  transport.Username = "user";
  transport.Password = "secret";
  transport.Transport = server;
  http::Request request;
  request.url = std::string(url);
  auto response = transport.RoundTrip(request);
  if (!response) return;
  Require(!HasLineBreak(server->Authorization()), "no line break reaches the Authorization header");
}

}  // namespace tessocli::fuzz
