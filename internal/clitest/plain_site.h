#pragma once
// A plain HTTP site on 127.0.0.1 for end-to-end tests of requests that go out
// without credentials (a management server's unauthenticated interface, the
// site of version manifests): no authentication is demanded, each route
// answers its canned reply, and every request is recorded with the
// Authorization header it carried, if any.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "internal/clitest/fake_service.h"

namespace httplib {
class Server;
}

namespace tessocli::clitest {

struct PlainRequest {
  std::string method;
  std::string target;  // path and query exactly as sent (still escaped)
  std::string body;
  std::string authorization;  // empty when none was sent
};

class PlainSite {
 public:
  PlainSite();
  ~PlainSite();
  PlainSite(const PlainSite&) = delete;
  PlainSite& operator=(const PlainSite&) = delete;

  // "http://127.0.0.1:PORT/"
  std::string BaseURL() const;
  // Answers requests whose method and path (without query) match; others get 404.
  void On(const std::string& method, const std::string& path, CannedReply reply);
  std::vector<PlainRequest> Requests() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mu_;
  std::map<std::string, CannedReply> routes_;
  std::vector<PlainRequest> requests_;
};

}  // namespace tessocli::clitest
