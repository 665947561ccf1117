#pragma once
// Test support: a cpp-httplib server on 127.0.0.1 with a free port, running on
// its own thread for the life of the object. Include only from tests.

#include <httplib.h>

#include <memory>
#include <string>
#include <chrono>
#include <thread>

namespace tessocli::http::testing {

template <class Server = httplib::Server>
class FakeServer {
 public:
  template <class... Args>
  explicit FakeServer(Args&&... args) : server_(std::forward<Args>(args)...) {
    // Idle keep-alive connections would otherwise hold Stop() for seconds.
    server_.set_keep_alive_timeout(1);
    // Answers are written in several pieces; without this, delayed ACKs stall each one.
    server_.set_tcp_nodelay(true);
  }
  ~FakeServer() { Stop(); }

  Server& server() { return server_; }

  // Starts listening; returns the base URL "http(s)://127.0.0.1:port".
  std::string Start(const std::string& scheme = "http") {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }

  void Stop() {
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  int port() const { return port_; }

 private:
  Server server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace tessocli::http::testing
