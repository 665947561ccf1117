#include "internal/cli/default_version.h"

#include <atomic>
#include <thread>

#include <httplib.h>
#include <gtest/gtest.h>

#include "internal/config/profile.h"

namespace tessocli::cli {
namespace {

// A loopback service answering the default-version lookup.
class FakeService {
 public:
  explicit FakeService(int status) {
    server_.Get(R"(.*)", [this, status](const httplib::Request& req, httplib::Response& res) {
      ++requests;
      authorized = authorized || req.has_header("Authorization");
      res.status = status;
      res.set_content(status == 200 ? "7.0" : R"({"error":500,"errorCode":"X"})",
                      status == 200 ? "text/plain" : "application/json");
    });
    server_.set_keep_alive_max_count(1);  // no idle connection holds up stop()
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeService() {
    server_.stop();
    thread_.join();
  }
  std::string URL() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  std::atomic<int> requests{0};
  std::atomic<bool> authorized{false};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class DefaultVersionTest : public testing::Test {
 protected:
  void TearDown() override {
    config::SetService("");
    config::SetCorvaneURL("");
    config::SetPublicAPIKey("");
    config::SetPrivateAPIKey("");
  }
};

// One test, in order: the cache is process-wide.
TEST_F(DefaultVersionTest, ErrorsFailedLookupsAndTheCache) {
  // No service yet (as while the command tree is built): the store's error.
  config::SetService("");
  auto none = DefaultTesseraMajorVersion();
  ASSERT_FALSE(none.has_value());
  EXPECT_EQ(none.error().Message(), "unsupported service: ");

  // A management server does not offer it: empty, no error.
  config::SetService("corvane");
  EXPECT_EQ(DefaultTesseraMajorVersion().value(), "");

  // A failing lookup: empty, no error, and asked again next time.
  config::SetService("cloud");
  config::SetPublicAPIKey("public");
  config::SetPrivateAPIKey("private");
  {
    FakeService failing(500);
    config::SetCorvaneURL(failing.URL());
    EXPECT_EQ(DefaultTesseraMajorVersion().value(), "");
    EXPECT_EQ(DefaultTesseraMajorVersion().value(), "");
    EXPECT_EQ(failing.requests.load(), 2);
  }

  // An answer is kept: later calls make no request, and no keys are sent.
  FakeService service(200);
  config::SetCorvaneURL(service.URL());
  EXPECT_EQ(DefaultTesseraMajorVersion().value(), "7.0");
  config::SetService("");
  EXPECT_EQ(DefaultTesseraMajorVersion().value(), "7.0");
  EXPECT_EQ(service.requests.load(), 1);
  EXPECT_FALSE(service.authorized.load());
}

}  // namespace
}  // namespace tessocli::cli
