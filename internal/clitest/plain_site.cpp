#include "internal/clitest/plain_site.h"

#include <httplib.h>

#include <stdexcept>

namespace tessocli::clitest {

PlainSite::PlainSite() : server_(std::make_unique<httplib::Server>()) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    // The lock spans the reply too, because `route` points into routes_, which On may change
    // concurrently.
    std::lock_guard lock(mu_);
    requests_.push_back({request.method, request.target, request.body, request.get_header_value("Authorization")});
    // request.path drops the query, so a route "GET /x" answers "/x?a=1".
    auto route = routes_.find(request.method + " " + request.path);
    if (route == routes_.end()) {
      response.status = 404;
      response.set_content(R"({"detail":"Not found","error":404,"errorCode":"NOT_FOUND","reason":"Not Found"})",
                           "application/json");
      return;
    }
    response.status = route->second.status;
    // Only status, body and content type are used; a CannedReply's extra headers and echo flag
    // have no effect here.
    response.set_content(route->second.body, route->second.content_type);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->set_keep_alive_timeout(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("plain site: cannot bind 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

PlainSite::~PlainSite() {
  // stop() first makes listen_after_bind return; joining before it would block forever.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string PlainSite::BaseURL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void PlainSite::On(const std::string& method, const std::string& path, CannedReply reply) {
  std::lock_guard lock(mu_);
  // A second On for the same route replaces the first.
  routes_[method + " " + path] = std::move(reply);
}

std::vector<PlainRequest> PlainSite::Requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

}  // namespace tessocli::clitest
