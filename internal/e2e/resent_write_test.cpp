// A write whose connection is reset once the server has read it may have
// taken effect: it is reported, never sent again behind the user's back.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::resent {
namespace {

using clitest::kProject;

// A server on a raw socket: a request without credentials gets a digest
// challenge on a connection kept open; a request with them is read whole,
// counted, and its connection reset without an answer.
class ResettingServer {
 public:
  ResettingServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    base_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread_ = std::thread([this] { Serve(); });
  }
  ~ResettingServer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }

  const std::string& BaseURL() const { return base_; }
  int Authenticated() const { return authenticated_; }

 private:
  // Each connection on a thread of its own: the program may open a second
  // one while the first is kept open.
  void Serve() {
    std::vector<std::thread> conversations;
    for (;;) {
      const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) break;
      conversations.emplace_back([this, connection] { Converse(connection); });
    }
    for (auto& conversation : conversations) conversation.join();
  }

  // One connection, served to its end.
  void Converse(int connection) {
    std::string pending;
    for (;;) {
      std::string request = ReadRequest(connection, pending);
      if (request.empty()) break;
      if (request.find("\r\nAuthorization: Digest ") == std::string::npos) {
        const std::string challenge =
            "HTTP/1.1 401 Unauthorized\r\n"
            "WWW-Authenticate: Digest realm=\"r\", nonce=\"n1\", qop=\"auth\", algorithm=MD5\r\n"
            "Content-Length: 0\r\n\r\n";
        if (::send(connection, challenge.data(), challenge.size(), MSG_NOSIGNAL) < 0) break;
        continue;
      }
      ++authenticated_;
      const linger reset{.l_onoff = 1, .l_linger = 0};
      ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      break;
    }
    ::close(connection);
  }

  // The next request's head and body, or the empty text when the peer is gone.
  static std::string ReadRequest(int connection, std::string& pending) {
    for (;;) {
      const auto head_end = pending.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        std::size_t body_length = 0;
        if (auto at = pending.find("\r\nContent-Length: "); at != std::string::npos && at < head_end) {
          body_length = std::stoul(pending.substr(at + 18));
        }
        const std::size_t whole = head_end + 4 + body_length;
        if (pending.size() >= whole) {
          std::string request = pending.substr(0, whole);
          pending.erase(0, whole);
          return request;
        }
      }
      char buffer[4096];
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      pending.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int listener_ = -1;
  std::string base_;
  std::atomic<int> authenticated_{0};
  std::thread thread_;
};

TEST(ResetWrite, IsReportedAndNeverSentAgain) {
  struct Write {
    const char* name;
    std::vector<std::string> args;
  };
  const Write writes[] = {
      {"POST", {"iam", "projects", "apiKeys", "create", "--desc", "ci", "--role", "GROUP_OWNER"}},
      {"PATCH", {"iam", "projects", "apiKeys", "assign", "k1", "--role", "GROUP_OWNER"}},
  };
  for (const Write& write : writes) {
    SCOPED_TRACE(write.name);
    ResettingServer server;
    clitest::CliSandbox sandbox(server.BaseURL(), kProject);
    auto run = sandbox.Run(write.args);
    EXPECT_EQ(run.exit_status, 1) << run.out;
    EXPECT_NE(run.err.find("reset"), std::string::npos) << run.err;
    EXPECT_EQ(server.Authenticated(), 1) << "the write was sent again";
  }
}

}  // namespace
}  // namespace tessocli::e2e::resent
