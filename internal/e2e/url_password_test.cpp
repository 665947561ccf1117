// A server address may carry a user and password ("http://user:pass@host/");
// no message ever shows the password.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/run_cli.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::e2e::password {
namespace {

using clitest::kProject;
constexpr const char* kPassword = "s3cret";

// "http://user:PASSWORD@127.0.0.1:port/" for the given "http://127.0.0.1:port".
std::string WithUser(const std::string& origin, const std::string& password) {
  return "http://user:" + password + "@" + origin.substr(std::string("http://").size()) + "/";
}

// A port on 127.0.0.1 where nothing listens: bound but never listening, so a
// connection is refused, and held until the test ends, so no server of a test
// running beside this one can be given it meanwhile.
class ClosedPort {
 public:
  ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~ClosedPort() { ::close(socket_); }
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  std::string Text() const { return std::to_string(port_); }

 private:
  int socket_;
  int port_ = 0;
};

// Runs `iam projects describe` with proxy in each proxy variable (both
// spellings, of an https and an http service that never resolve), and hands
// each run to check with the service's base URL.
template <class Check>
void ThroughEveryProxyVariable(const std::string& proxy, Check check) {
  const std::pair<std::string, std::vector<std::string>> services[] = {
      {"https://api.invalid/", {"HTTPS_PROXY", "https_proxy"}},
      {"http://api.invalid/", {"HTTP_PROXY", "http_proxy"}},
  };
  for (const auto& [base_url, variables] : services) {
    clitest::CliSandbox sandbox(base_url, kProject);
    for (const std::string& variable : variables) {
      SCOPED_TRACE(variable + "=" + proxy.substr(0, 40));
      auto run = sandbox.Program({"iam", "projects", "describe", kProject});
      run.env.push_back(variable + "=" + proxy);
      check(base_url, testsupport::RunProgram(run));
    }
  }
}

struct Shown {
  std::string name;
  clitest::CliResult run;
  std::string expected;  // part of the message, the password hidden
};

TEST(URLPassword, IsHiddenInEveryMessage) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  std::string origin = server.BaseURL();
  origin.pop_back();  // without the closing "/"
  const std::string hidden = WithUser(origin, "***");

  clitest::CliSandbox answering(WithUser(origin, kPassword), kProject);
  const ClosedPort closed_port;
  const std::string closed = "http://127.0.0.1:" + closed_port.Text();
  clitest::CliSandbox unreachable(WithUser(closed, kPassword), kProject);
  const Shown cases[] = {
      {"an error answer", answering.Run({"iam", "projects", "describe", kProject}),
       "GET " + hidden + "api/cirra/v1.0/groups/" + kProject + ": 404 (request \"NOT_FOUND\") gone"},
      {"a transport error", unreachable.Run({"iam", "projects", "describe", kProject}),
       "Get \"" + WithUser(closed, "***") + "api/cirra/v1.0/groups/" + kProject + "\": "},
      {"a refused setting", answering.Run({"config", "set", "corvane_url", "http://user:s3cret@cv"}),
       "'http://user:***@cv' must have a trailing slash"},
  };
  for (const Shown& shown : cases) {
    SCOPED_TRACE(shown.name);
    EXPECT_EQ(shown.run.exit_status, 1);
    EXPECT_NE(shown.run.err.find(shown.expected), std::string::npos) << shown.run.err;
    EXPECT_EQ(shown.run.err.find(kPassword), std::string::npos) << shown.run.err;
  }
}

// A password may hold "/", "?" or "#" as they are, and an address may come
// without its scheme: where the URL parse would end the user information
// early, the password still shows nowhere.
TEST(URLPassword, APasswordHoldingURLMarksIsHiddenInEveryMessage) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  const std::string origin = server.BaseURL();  // "http://127.0.0.1:port/"
  const std::string port = origin.substr(origin.rfind(':') + 1, origin.size() - origin.rfind(':') - 2);
  const ClosedPort closed_port;
  const std::string closed = closed_port.Text();
  const std::string groups = "api/cirra/v1.0/groups/" + std::string(kProject);
  const std::vector<std::string> describe = {"iam", "projects", "describe", kProject};
  struct Case {
    std::string name;
    std::string corvane_url;
    std::vector<std::string> args;
    std::string expected;
    std::string env;  // one more variable, or none
  };
  // The password is "S3c", a mark, then "R3t". One that starts with the
  // port's digits would be read as a port and a path: it is refused, the
  // password shown nowhere.
  const Case cases[] = {
      {"a port and a path", "http://127.0.0.1:" + port + "S3c/R3t@h/", describe,
       "parse \"http://127.0.0.1:***@h/\": its password holds a raw \"/\""},
      {"a closed port and a path", "http://127.0.0.1:" + closed + "S3c/R3t@h/", describe,
       "parse \"http://127.0.0.1:***@h/\": its password holds a raw \"/\""},
      {"an address without a scheme", origin, describe,
       "parse \"u:***@127.0.0.1:" + closed + "/\": missing protocol scheme",
       "TCLI_CORVANE_URL=u:S3cR3t@127.0.0.1:" + closed + "/"},
      {"a base the URL library cannot read", "http://u:S3c%/R3t@127.0.0.1:1/", describe,
       "parse \"http://u:***@127.0.0.1:1/\": "},
      {"a password's \"?\" is named before the path it cuts", "http://u:S3c?R3t@127.0.0.1:1/", describe,
       "parse \"http://u:***@127.0.0.1:1/\": its password holds a raw \"/\", \"?\" or \"#\""},
      {"a refused setting", origin, {"config", "set", "corvane_url", "http://u:S3c#R3t@h"},
       "'http://u:***@h' must have a trailing slash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clitest::CliSandbox sandbox(c.corvane_url, kProject);
    auto run = sandbox.Program(c.args);
    if (!c.env.empty()) run.env.push_back(c.env);
    const auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    for (const char* part : {"S3c", "R3t"}) {
      EXPECT_EQ((result.out + result.err).find(part), std::string::npos) << result.out << result.err;
    }
  }
}

// A proxy the transport cannot use fails every request, and the transport
// library's message quotes the proxy's address whole. Nothing is reached: the
// service's name never resolves, and each proxy fails before any connection.
TEST(URLPassword, ProxyPasswordIsHiddenInTheTransportsError) {
  struct Proxy {
    std::string value;
    std::string shown;
  };
  const Proxy proxies[] = {
      {"http://u:SECRET@127.0.0.1:99999", "'http://u:***@127.0.0.1:99999'"},
      {"ftp://u:SECRET@h:1", "'ftp://u:***@h:1'"},
      {"http://u:SECRET@[::1", "'http://u:***@[::1'"},
      {"u:SECRET@127.0.0.1:99999", "'u:***@127.0.0.1:99999'"},
      {"http://u:SE/SECRET@127.0.0.1:1", "'http://u:***@127.0.0.1:1'"},
      {"http://u:SE?SECRET@127.0.0.1:1", "'http://u:***@127.0.0.1:1'"},
      {"u:SE#SECRET@127.0.0.1:1", "'u:***@127.0.0.1:1'"},
  };
  for (const Proxy& proxy : proxies) {
    ThroughEveryProxyVariable(proxy.value, [&](const std::string& base_url, const auto& result) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_NE(result.err.find("Error: Get \"" + base_url + "api/cirra/v1.0/groups/" + kProject + "\": "),
                std::string::npos)
          << result.err;
      EXPECT_NE(result.err.find("proxy"), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(proxy.shown), std::string::npos) << result.err;
      EXPECT_EQ((result.out + result.err).find("SECRET"), std::string::npos) << result.out << result.err;
    });
  }
}

// Where a request goes and what its messages show are one reading: the user
// part runs to the authority's last "@", so a password may hold "@". (A
// reading up to the first "@" would find the host "localhost" here, so no
// reading leaves this machine.)
TEST(URLPassword, ARawAtInThePasswordReachesTheHostAfterTheLastAt) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  std::string authority = server.BaseURL().substr(std::string("http://").size());
  authority.pop_back();  // without the closing "/"
  const std::string address = "http://admin:P@localhost@" + authority + "/";
  const std::string groups = "api/cirra/v1.0/groups/" + std::string(kProject);
  struct Case {
    std::string name;
    std::string corvane_url;
    std::string env;  // one more variable, or none
  };
  const Case cases[] = {
      {"in the profile", address, ""},
      {"in the environment", "http://127.0.0.1:1/", "TCLI_CORVANE_URL=" + address},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = server.Requests().size();
    clitest::CliSandbox sandbox(c.corvane_url, kProject);
    auto run = sandbox.Program({"iam", "projects", "describe", kProject});
    if (!c.env.empty()) run.env.push_back(c.env);
    const auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("GET http://admin:***@" + authority + "/" + groups + ": 404"), std::string::npos)
        << result.err;
    ASSERT_EQ(server.Requests().size(), before + 1);
    const auto request = server.Requests().back();
    EXPECT_EQ(request.target, "/" + groups);
    EXPECT_EQ(request.Header("Host"), authority);
    EXPECT_EQ(request.authorization, "Basic YWRtaW46UEBsb2NhbGhvc3Q=");  // admin:P@localhost
    for (const char* part : {"P@", "localhost"}) {
      EXPECT_EQ((result.out + result.err).find(part), std::string::npos) << result.out << result.err;
    }
  }
}

// A server address whose password holds a raw "/" leaves an "@" after the
// authority: refused where it is set and where it is read, nothing sent, the
// password shown nowhere. Every reading of these values stays on 127.0.0.1.
TEST(URLPassword, ASplitPasswordIsRefusedBeforeAnythingIsSent) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  std::string authority = server.BaseURL().substr(std::string("http://").size());
  authority.pop_back();
  const std::string refusal = "its password holds a raw \"/\", \"?\" or \"#\": percent-encode the password";
  const std::string port = authority.substr(authority.rfind(':') + 1);
  // Whatever the URL library would make of the rest (a path without its
  // trailing slash, a leftover), the cut password is named first.
  const std::pair<std::string, std::string> values[] = {
      {"http://127.0.0.1:12/S3cR3t@" + authority + "/", "http://127.0.0.1:***@" + authority + "/"},
      {"http://u:p@127.0.0.1:1/S3cR3t@" + authority + "/", "http://u:***@" + authority + "/"},
      {"http://u:SE/S3cR3t@" + authority + "/", "http://u:***@" + authority + "/"},
      {"http://u:S3c?R3t@" + authority + "/", "http://u:***@" + authority + "/"},
      {"http://u:S3c#R3t@" + authority + "/", "http://u:***@" + authority + "/"},
      {"http://u:S3c/R3t@[::1]:" + port + "/", "http://u:***@[::1]:" + port + "/"},
  };
  for (const auto& [value, shown] : values) {
    SCOPED_TRACE(value);
    clitest::CliSandbox sandbox(server.BaseURL(), kProject);
    const auto set = sandbox.Run({"config", "set", "corvane_url", value});
    auto run = sandbox.Program({"iam", "projects", "describe", kProject});
    run.env.push_back("TCLI_CORVANE_URL=" + value);
    const auto read = testsupport::RunProgram(run);
    const auto from_profile = clitest::CliSandbox(value, kProject).Run({"iam", "projects", "describe", kProject});
    for (const auto& [result, expected] :
         {std::pair{set, "'" + shown + "' is not a valid URL: " + refusal},
          std::pair{read, "parse \"" + shown + "\": " + refusal},
          std::pair{from_profile, "parse \"" + shown + "\": " + refusal}}) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
      for (const char* part : {"S3c", "R3t"}) {
        EXPECT_EQ((result.out + result.err).find(part), std::string::npos) << result.out << result.err;
      }
    }
  }
  EXPECT_TRUE(server.AllRequests().empty());
}

// Only an http or https address, in any letter case, is sent. Without
// "scheme://" the reading finds no scheme, where the URL library would take
// the user for one and the transport would guess "http": refused before
// anything is sent, from the profile or the environment, the password hidden.
TEST(URLPassword, AnAddressWithoutHttpOrHttpsIsRefusedBeforeAnythingIsSent) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  std::string authority = server.BaseURL().substr(std::string("http://").size());
  authority.pop_back();
  const std::string value = "user:S3cR3t@" + authority + "/x/";
  const std::pair<std::string, std::string> sources[] = {
      {value, ""},
      {"http://127.0.0.1:1/", "TCLI_CORVANE_URL=" + value},
  };
  for (const auto& [corvane_url, env] : sources) {
    SCOPED_TRACE(env.empty() ? "in the profile" : "in the environment");
    clitest::CliSandbox sandbox(corvane_url, kProject);
    auto run = sandbox.Program({"iam", "projects", "describe", kProject});
    if (!env.empty()) run.env.push_back(env);
    const auto result = testsupport::RunProgram(run);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find("parse \"user:***@" + authority + "/x/\": missing protocol scheme"), std::string::npos)
        << result.err;
    EXPECT_EQ((result.out + result.err).find("S3cR3t"), std::string::npos) << result.out << result.err;
  }
  EXPECT_TRUE(server.AllRequests().empty());

  clitest::CliSandbox capitals("HTTP://user:S3cR3t@" + authority + "/", kProject);
  const auto sent = capitals.Run({"iam", "projects", "describe", kProject});
  EXPECT_NE(sent.err.find("://user:***@" + authority + "/api/cirra/v1.0/groups/" + kProject + ": 404"),
            std::string::npos)
      << sent.err;
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].authorization, "Basic dXNlcjpTM2NSM3Q=");  // user:S3cR3t
}

// A password is hidden where it stands, never by its text: however short it
// is, every other word of the transport's message stays as it was.
TEST(URLPassword, HidingAShortPasswordChangesNoOtherWord) {
  const ClosedPort closed_port;
  // A name of this machine, which the transport never asks a resolver for.
  const std::string host = "corv.localhost:" + closed_port.Text();
  clitest::CliSandbox sandbox("http://u:e@" + host + "/", kProject);
  const auto refused = sandbox.Run({"iam", "projects", "describe", kProject});
  EXPECT_NE(refused.err.find("Error: Get \"http://u:***@" + host + "/api/cirra/v1.0/groups/" + std::string(kProject) +
                             "\": Failed to connect to corv.localhost port " + closed_port.Text() + " after "),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find(" ms: Couldn't connect to server"), std::string::npos) << refused.err;

  // A space is written "%20": a raw one is refused like a server address's.
  for (const char* password : {"e", "0", ":", "%20", "1", "."}) {
    const std::string proxy = "http://u:" + std::string(password) + "@127.0.0.1:" + closed_port.Text();
    ThroughEveryProxyVariable(proxy, [&](const std::string& base_url, const auto& result) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_NE(result.err.find("Error: Get \"" + base_url + "api/cirra/v1.0/groups/" + kProject +
                                "\": Failed to connect to 127.0.0.1 port " + closed_port.Text() + " after "),
                std::string::npos)
          << result.err;
      EXPECT_NE(result.err.find(" ms: Couldn't connect to server"), std::string::npos) << result.err;
      EXPECT_EQ(result.err.find("***"), std::string::npos) << result.err;
    });
  }
}

// Whether the program's own reading refuses a proxy or the transport's message
// is cut at its buffer's end, no piece of a long proxy password shows.
TEST(URLPassword, NoPieceOfALongProxyPasswordShows) {
  std::string with_slash;
  for (int i = 0; i < 40; ++i) with_slash += "S3cR3t/";
  std::string plain;
  for (int i = 0; i < 700; ++i) plain += "S3cR3t";
  const ClosedPort closed_port;
  const std::string closed = closed_port.Text();
  const std::pair<std::string, std::string> proxies[] = {
      {"http://svc:" + with_slash + "@proxy.example:3128",
       "proxy 'http://svc:***@proxy.example:3128': its password holds a raw"},
      {"ftp://svc:" + plain.substr(0, 240) + "@127.0.0.1:1", "'ftp://svc:***"},
      {"http://svc:" + plain + "@127.0.0.1:" + closed, "Failed to connect"},
  };
  for (const auto& [proxy, expected] : proxies) {
    ThroughEveryProxyVariable(proxy, [&](const std::string& base_url, const auto& result) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_NE(result.err.find("Error: Get \"" + base_url), std::string::npos) << result.err;
      EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
      for (const char* piece : {"S3c", "3cR", "cR3", "R3t", "3t/", "t/S", "/S3", "tS3"}) {
        EXPECT_EQ((result.out + result.err).find(piece), std::string::npos) << piece << ": " << result.err;
      }
    });
  }
}

// A user part without a ":" may be a token used as the user name: in a value
// refused for a raw "/", "?" or "#", nothing of it shows, wherever the value
// came from.
TEST(URLPassword, ATokenAsTheUserOfARefusedValueShowsNowhere) {
  const std::string value = "http://tok_S3c/R3t@127.0.0.1:1/";
  const std::string refusal = "its password holds a raw \"/\", \"?\" or \"#\"";
  clitest::CliSandbox sandbox("http://127.0.0.1:1/", kProject);
  auto from_environment = sandbox.Program({"iam", "projects", "describe", kProject});
  from_environment.env.push_back("TCLI_CORVANE_URL=" + value);
  const clitest::CliSandbox stored(value, kProject);
  const Shown cases[] = {
      {"set", sandbox.Run({"config", "set", "corvane_url", value}),
       "'http://***@127.0.0.1:1/' is not a valid URL: " + refusal},
      {"read", testsupport::RunProgram(from_environment), "parse \"http://***@127.0.0.1:1/\": " + refusal},
      {"described", stored.Run({"config", "describe", "default"}), "http://***@127.0.0.1:1/"},
  };
  for (const Shown& shown : cases) {
    SCOPED_TRACE(shown.name);
    EXPECT_NE((shown.run.out + shown.run.err).find(shown.expected), std::string::npos)
        << shown.run.out << shown.run.err;
    for (const char* part : {"S3c", "R3t"}) {
      EXPECT_EQ((shown.run.out + shown.run.err).find(part), std::string::npos) << shown.run.out << shown.run.err;
    }
  }
  for (const char* proxy : {"http://S3c?R3t@127.0.0.1:1", "http://tok_S3c/R3t@127.0.0.1:1"}) {
    ThroughEveryProxyVariable(proxy, [&](const std::string&, const auto& result) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_NE(result.err.find("proxy 'http://***@127.0.0.1:1': " + refusal), std::string::npos) << result.err;
      for (const char* part : {"S3c", "R3t"}) {
        EXPECT_EQ((result.out + result.err).find(part), std::string::npos) << result.out << result.err;
      }
    });
  }
}

// A raw "@" in the user name is escaped for sending only: a request's errors
// spell the address as its user wrote it, as every other message does.
TEST(URLPassword, RequestErrorsSpellTheAddressAsWritten) {
  clitest::FakeService server(clitest::kNoAuth);
  server.Answer({404, R"({"error":404,"errorCode":"NOT_FOUND","detail":"gone"})"});
  std::string origin = server.BaseURL();
  origin.pop_back();
  const ClosedPort closed_port;
  const std::string closed = "http://127.0.0.1:" + closed_port.Text();
  const std::string groups = "api/cirra/v1.0/groups/" + std::string(kProject);
  const auto written = [](const std::string& at_origin, const std::string& password) {
    return "http://a@b:" + password + "@" + at_origin.substr(std::string("http://").size()) + "/";
  };
  const std::pair<std::string, std::string> cases[] = {
      {written(origin, kPassword), "GET " + written(origin, "***") + groups + ": 404"},
      {written(closed, kPassword), "Get \"" + written(closed, "***") + groups + "\": "},
  };
  for (const auto& [address, expected] : cases) {
    SCOPED_TRACE(address);
    const auto result = clitest::CliSandbox(address, kProject).Run({"iam", "projects", "describe", kProject});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("a%40b"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find(kPassword), std::string::npos) << result.err;
  }
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests().back().authorization, "Basic YUBiOnMzY3JldA==");  // a@b:s3cret
}

}  // namespace
}  // namespace tessocli::e2e::password
