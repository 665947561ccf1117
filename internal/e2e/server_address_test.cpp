// A server address that no command can send to is refused wherever it comes
// from (the environment, the profile file, `config set`, the set-up), in the
// same words, before anything is sent; one it can send to is sent to its
// host and port as written, with its credentials, and nowhere else.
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
// authority (which a library would skip, sending to the path's "host"). With
// a proxy in the environment, the service and the proxy both stay silent.
TEST(ServerAddress, OneWithoutAHostIsRefusedWhereverItComesFrom) {
  clitest::FakeService server(clitest::kNoAuth);
  clitest::FakeService proxy(clitest::kNoAuth);
  const std::string authority = "127.0.0.1:" + std::to_string(server.Port());
  const std::string refusal = "its authority holds no host with an optional numeric port";
  const std::pair<std::string, std::string> values[] = {
      {"http:///" + authority + "/x/", "http:///" + authority + "/x/"},
      {"http://[]:" + std::to_string(server.Port()) + "/", "http://[]:" + std::to_string(server.Port()) + "/"},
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

std::string Groups() { return std::string("api/cirra/v1.0/groups/") + kProject; }

// A host that starts like an IPv4 address is a name unless all of it is one,
// and an empty port is the scheme's: through a proxy, each request names the
// host and port as written, and carries the address's credentials only there.
TEST(ServerAddress, ARequestGoesToTheHostAndPortAsWritten) {
  clitest::FakeService proxy(clitest::kNoAuth);
  struct Case {
    std::string address;
    std::string authority;  // as the proxy is asked for it
  };
  const Case cases[] = {
      {"http://op:s3cret@10.9.8.7.nip.io:8080/api/", "10.9.8.7.nip.io:8080"},
      {"http://op:s3cret@1.2.3.4.example.com:8080/", "1.2.3.4.example.com:8080"},
      {"http://op:s3cret@127.0.0.1x:8080/", "127.0.0.1x:8080"},
      {"http://op:s3cret@127.0.0.1.:8080/", "127.0.0.1.:8080"},
      {"http://op:s3cret@1.2.3.4-:8080/", "1.2.3.4-:8080"},
      {"http://op:s3cret@h.example:/api/", "h.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const std::size_t before = proxy.Requests().size();
    const clitest::CliSandbox sandbox(c.address, kProject);
    auto run = sandbox.Program({"iam", "projects", "describe", kProject});
    run.env.push_back("HTTP_PROXY=" + proxy.BaseURL());
    const auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ((result.out + result.err).find("s3cret"), std::string::npos) << result.err;
    ASSERT_EQ(proxy.Requests().size(), before + 1) << result.err;
    const auto request = proxy.Requests().back();
    const std::string path = c.address.substr(c.address.find('/', std::string("http://").size()));
    EXPECT_EQ(request.target, "http://" + c.authority + path + Groups());
    EXPECT_EQ(request.Header("Host"), c.authority);
    EXPECT_EQ(request.authorization, "Basic b3A6czNjcmV0");  // op:s3cret
  }

  // Without a proxy, such a name goes to what it resolves to (the transport
  // resolves every ".localhost" name to the loopback address), at the port
  // written.
  clitest::FakeService server(clitest::kNoAuth);
  const std::string authority = "127.0.0.1.localhost:" + std::to_string(server.Port());
  const clitest::CliSandbox sandbox("http://op:s3cret@" + authority + "/", kProject);
  sandbox.Run({"iam", "projects", "describe", kProject});
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].target, "/" + Groups());
  EXPECT_EQ(server.Requests()[0].Header("Host"), authority);
  EXPECT_EQ(server.Requests()[0].authorization, "Basic b3A6czNjcmV0");
}

// An address the transport could read otherwise than the program does is
// refused before anything is sent, saying what is wrong in plain words, the
// password hidden; so is a proxy whose user part holds a raw space.
TEST(ServerAddress, OneTheTransportCouldReadOtherwiseIsRefusedInPlainWords) {
  clitest::FakeService server(clitest::kNoAuth);
  clitest::FakeService proxy(clitest::kNoAuth);
  const std::string port = std::to_string(server.Port());
  const std::string non_ascii =
      R"(invalid character "ü" in host name: write a name in another script in its ASCII form ("xn--..."))";
  const std::pair<std::string, std::string> cases[] = {
      {"http://op:s3cret@127.0.0.1%2F:" + port + "/", R"(invalid character "/" in host name)"},
      {"http://op:s3cret@10.9.8.7.nip.io:99999/", R"(invalid port ":99999" after host)"},
      {"http://op:s3cret@127.0.0.1:" + port + "/ x/", R"(invalid character " " in path)"},
      {"http://op:s3cret@127.0.0.1:" + port + "/%zz/", R"(invalid URL escape "%zz")"},
      {"http://op:s3cret@[::1/", "missing ']' in host"},
      {"http://op:s3cret@bücher.localhost:" + port + "/", non_ascii},
      {"http://op:s3cret@b%C3%BCcher.localhost:" + port + "/", non_ascii},
      {"http://op:s3 cret@127.0.0.1:" + port + "/",
       "its user or password holds a character that must be percent-encoded (a space as %20)"},
  };
  for (const auto& [address, reason] : cases) {
    SCOPED_TRACE(address);
    const clitest::CliSandbox sandbox(address, kProject);
    auto run = sandbox.Program({"iam", "projects", "describe", kProject});
    run.env.push_back("HTTP_PROXY=" + proxy.BaseURL());
    const auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    std::string shown = address;
    shown.replace(shown.find(':', 5) + 1, shown.find('@') - shown.find(':', 5) - 1, "***");
    EXPECT_EQ(result.err, "Error: parse \"" + shown + "\": " + reason + "\n");
  }

  const clitest::CliSandbox sandbox("http://api.example/", kProject);
  auto run = sandbox.Program({"iam", "projects", "describe", kProject});
  const std::string proxy_authority = "127.0.0.1:" + std::to_string(proxy.Port());
  run.env.push_back("http_proxy=http://pu:p w@" + proxy_authority);
  const auto result = testsupport::RunProgram(run);
  EXPECT_EQ(result.err, "Error: Get \"http://api.example/" + Groups() + "\": proxy 'http://pu:***@" + proxy_authority +
                            "' from http_proxy: its user or password holds a character that must be percent-encoded "
                            "(a space as %20)\n");
  EXPECT_TRUE(server.AllRequests().empty());
  EXPECT_TRUE(proxy.AllRequests().empty());
}

}  // namespace
}  // namespace tessocli::e2e::server_address
