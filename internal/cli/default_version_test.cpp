#include "internal/cli/default_version.h"

#include <memory>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/config/profile.h"

namespace tessocli::cli {
namespace {

// A plain service answering the default-version lookup with `status`.
std::unique_ptr<clitest::FakeService> VersionService(int status) {
  auto service = std::make_unique<clitest::FakeService>(clitest::kNoAuth);
  service->Answer(status == 200 ? clitest::CannedReply{200, "7.0", "text/plain"}
                                : clitest::CannedReply{status, R"({"error":500,"errorCode":"X"})"});
  return service;
}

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
    auto failing = VersionService(500);
    config::SetCorvaneURL(failing->BaseURL());
    EXPECT_EQ(DefaultTesseraMajorVersion().value(), "");
    EXPECT_EQ(DefaultTesseraMajorVersion().value(), "");
    EXPECT_EQ(failing->Requests().size(), 2u);
  }

  // An answer is kept: later calls make no request, and no keys are sent.
  auto service = VersionService(200);
  config::SetCorvaneURL(service->BaseURL());
  EXPECT_EQ(DefaultTesseraMajorVersion().value(), "7.0");
  config::SetService("");
  EXPECT_EQ(DefaultTesseraMajorVersion().value(), "7.0");
  ASSERT_EQ(service->Requests().size(), 1u);
  EXPECT_EQ(service->Requests()[0].authorization, "");
}

}  // namespace
}  // namespace tessocli::cli
