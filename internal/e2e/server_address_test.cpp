// A server address that no command can send to is refused wherever it comes
// from (the environment, the profile file, `config set`, the set-up), in the
// same words, before anything is sent.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::server_address {
namespace {

using clitest::kProject;

std::string ConfigText(const clitest::CliSandbox& sandbox) {
  std::ifstream in(sandbox.Dir() / "config" / "tessocli.toml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each value has no host where the address reading looks for one: an empty
// authority (which a library would skip, sending to the path's "host"), or a
// port without digits. With a proxy in the environment, the service and the
// proxy both stay silent.
TEST(ServerAddress, OneWithoutAHostIsRefusedWhereverItComesFrom) {
  clitest::FakeService server(clitest::kNoAuth);
  clitest::FakeService proxy(clitest::kNoAuth);
  const std::string authority = "127.0.0.1:" + std::to_string(server.Port());
  const std::string refusal = "its authority holds no host with an optional numeric port";
  const std::pair<std::string, std::string> values[] = {
      {"http:///" + authority + "/x/", "http:///" + authority + "/x/"},
      {"http://127.0.0.1:/", "http://127.0.0.1:/"},
      {"http://[::1]:/", "http://[::1]:/"},
      {"http://u:S3cR3t@h.example:/", "http://u:***@h.example:/"},
      {"http://u:S3cR3t@:" + std::to_string(server.Port()) + "/", "http://u:***@:" + std::to_string(server.Port()) + "/"},
  };
  for (const auto& [value, shown] : values) {
    SCOPED_TRACE(value);
    const clitest::CliSandbox sandbox(server.BaseURL(), kProject);
    const std::string profile = ConfigText(sandbox);
    const auto set = sandbox.Run({"config", "set", "corvane_url", value});
    EXPECT_EQ(ConfigText(sandbox), profile);
    // The set-up asks again after the refusal, and lists nothing without keys.
    const clitest::CliSandbox keyless(server.BaseURL(), kProject);
    std::ofstream(keyless.Dir() / "config" / "tessocli.toml") << "[default]\nproject_id = '" << kProject << "'\n";
    const auto set_up = keyless.Run({"config", "--service", "corvane"}, value + "\n\n\n\n\n\n\n\n");
    EXPECT_EQ(ConfigText(keyless).find(value), std::string::npos);
    auto from_environment = sandbox.Program({"iam", "projects", "describe", kProject});
    from_environment.env.push_back("TCLI_CORVANE_URL=" + value);
    from_environment.env.push_back("HTTP_PROXY=" + proxy.BaseURL());
    const auto read = testsupport::RunProgram(from_environment);
    const clitest::CliSandbox stored_sandbox(value, kProject);
    auto from_profile = stored_sandbox.Program({"iam", "projects", "describe", kProject});
    from_profile.env.push_back("HTTP_PROXY=" + proxy.BaseURL());
    const auto stored = testsupport::RunProgram(from_profile);
    const std::string where_set = "'" + shown + "' is not a valid URL: " + refusal;
    const std::string where_read = "parse \"" + shown + "\": " + refusal;
    for (const auto& [name, result, expected] :
         {std::tuple{"set", set, where_set}, std::tuple{"set-up", set_up, where_set},
          std::tuple{"environment", read, where_read}, std::tuple{"profile", stored, where_read}}) {
      SCOPED_TRACE(name);
      EXPECT_NE((result.out + result.err).find(expected), std::string::npos) << result.out << result.err;
      EXPECT_EQ((result.out + result.err).find("S3c"), std::string::npos) << result.out << result.err;
    }
    for (const auto& result : {set, read, stored}) EXPECT_EQ(result.exit_status, 1);
  }
  EXPECT_TRUE(server.AllRequests().empty());
  EXPECT_TRUE(proxy.AllRequests().empty());
}

}  // namespace
}  // namespace tessocli::e2e::server_address
