// Through a proxy, the program connects to the proxy alone, and a proxy that
// keeps its connections open gets requests for several hosts on one of them.
// Each request names in Host the host and port its request line names: an
// IPv6 literal in brackets, a name or an IPv4 address without, whatever host
// the connection was first opened for. A proxy passes Host on, and a server
// refuses one that is malformed.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::proxy_host {
namespace {

using clitest::kProject;

struct Move {
  std::string from;  // the authority of the profile's address
  std::string to;    // the authority the service redirects to
  std::string sent;  // how the moved request names it (empty: as `to`)
};

TEST(ProxyHost, EveryRequestOnAKeptConnectionNamesTheHostOfItsTarget) {
  const std::vector<Move> rows = {
      {"api.example:8443", "[2001:db8::7]:8443"},
      {"[2001:db8::7]:8443", "api.example:8443"},
      {"api.example", "[2001:db8::7]"},
      {"[2001:db8::7]", "192.0.2.7:8080"},
      {"192.0.2.7", "[2001:db8::8]:8080"},
      {"[2001:db8::7]:8443", "[2001:db8::8]:8443"},
      // A zone is the client's own: no proxy or server is told it.
      {"api.example:8443", "[fe80::1%25lo]:8443", "[fe80::1]:8443"},
  };
  const std::string first = std::string("/c/api/cirra/v1.0/groups/") + kProject;
  for (const auto& [from, to, as_sent] : rows) {
    const std::string moved = as_sent.empty() ? to : as_sent;
    SCOPED_TRACE(from + " -> " + to);
    clitest::FakeService proxy;
    proxy.On("GET", "http://" + from + first, {302, "", "", {{"Location", "http://" + to + "/c/o1?"}}});
    const clitest::CliSandbox sandbox("http://" + from + "/c/", kProject);
    auto run = sandbox.Program({"iam", "projects", "describe", kProject, "-o", "json"});
    run.env.push_back("HTTP_PROXY=" + proxy.BaseURL());
    // A run takes a tenth of a second; a hung one is named by its row well
    // within the test's own limit of 120 s.
    run.time_limit = std::chrono::seconds(15);
    testsupport::RunProgram(run);  // the moved request gets no credentials, so the run fails

    const auto requests = proxy.AllRequests();
    std::vector<std::string> sent;
    for (const auto& request : requests) sent.push_back(request.target + " Host: " + request.Header("Host"));
    const std::vector<std::string> expected = {
        "http://" + from + first + " Host: " + from,
        "http://" + from + first + " Host: " + from,
        "http://" + moved + "/c/o1? Host: " + moved,
    };
    EXPECT_EQ(sent, expected);
    // The login's challenge and its answer share one connection.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].client_port, requests[1].client_port);
  }
}

}  // namespace
}  // namespace tessocli::e2e::proxy_host
