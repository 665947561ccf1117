// A base address may hold dot segments ("/chal/x/../"), which `config set`
// and every command accept. The request line carries the path as the program
// builds it on that base, and the digest answer signs that same path: the
// fake service, which takes credentials only when the signed uri is the
// target it was sent, answers directly, as a proxy and after a redirect.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::e2e::signed_path {
namespace {

using clitest::kProject;

std::string Groups() { return std::string("api/cirra/v1.0/groups/") + kProject; }

// Runs `iam projects describe` on the base, through the proxy when one is
// given, and expects it signed at the targets and nowhere else (a request
// whose signed uri is not its target shows both).
void ExpectSignedAt(clitest::FakeService& service, const std::string& base, const std::string& proxy,
                    const std::vector<std::string>& targets) {
  const std::size_t before = service.AllRequests().size();
  const clitest::CliSandbox sandbox(base, kProject);
  auto run = sandbox.Program({"iam", "projects", "describe", kProject});
  if (!proxy.empty()) run.env.push_back("HTTP_PROXY=" + proxy);
  const auto result = testsupport::RunProgram(run);
  EXPECT_EQ(result.exit_status, 0) << result.err;
  std::vector<std::string> signed_requests;
  const auto requests = service.AllRequests();
  for (std::size_t i = before; i < requests.size(); ++i) {
    const auto& request = requests[i];
    if (request.authorization.empty()) continue;  // the first send, which the service challenges
    const std::string refusal = " refused: signed " + clitest::DigestParams(request.authorization)["uri"];
    signed_requests.push_back(request.method + " " + request.target + (request.authenticated ? "" : refusal));
  }
  EXPECT_EQ(signed_requests, targets);
}

TEST(SignedPath, TheDigestAnswerSignsThePathTheRequestLineCarries) {
  clitest::FakeService service;
  service.Answer({200, "{}"});
  const std::string origin = "http://127.0.0.1:" + std::to_string(service.Port());
  for (const std::string path : {"/chal/x/../", "/./", "/a/b/../../", "/chal/%2E%2E/"}) {
    SCOPED_TRACE(path);
    ExpectSignedAt(service, origin + path, "", {"GET " + path + Groups()});
    // Through a proxy, the request line names the absolute URL: its path is
    // the one signed too.
    ExpectSignedAt(service, "http://api.example" + path, service.BaseURL(),
                     {"GET http://api.example" + path + Groups()});
  }
}

// A redirect's target is resolved as RFC 3986 says: a reference with a path
// loses its dot segments, one with a query alone keeps the base's path as
// it is; either way, what goes out is what is signed.
TEST(SignedPath, ARedirectSignsThePathItSends) {
  clitest::FakeService service;
  const std::string base = "http://127.0.0.1:" + std::to_string(service.Port()) + "/chal/x/../";
  const std::string first = "/chal/x/../" + Groups();
  service.OnSequence("GET", first, {{302, "", "", {{"Location", "?pageNum=2"}}}, {200, "{}"}});
  ExpectSignedAt(service, base, "", {"GET " + first, "GET " + first + "?pageNum=2"});

  const std::string moved = "/chal/api/cirra/v1.0/moved";
  service.On("GET", first, {302, "", "", {{"Location", "../x/./../moved"}}});
  service.On("GET", moved, {200, "{}"});
  ExpectSignedAt(service, base, "", {"GET " + first, "GET " + moved});

  // An empty query is part of the target: its "?" is sent, and signed.
  for (const std::string target : {"/chal/?", "/chal/;?"}) {
    SCOPED_TRACE(target);
    service.On("GET", first, {302, "", "", {{"Location", target}}});
    service.On("GET", target.substr(0, target.size() - 1), {200, "{}"});
    ExpectSignedAt(service, base, "", {"GET " + first, "GET " + target});
  }
}

// One request of a run: its target in origin form, and the Location it is
// answered with (none: 200).
struct Hop {
  std::string target;
  std::string location;
};

struct RedirectCase {
  std::string base_path;  // the base's path and query
  std::vector<Hop> hops;
};

// Answers each hop's target in turn, directly or as the proxy of
// http://api.example; a Location may name the origin's authority as
// "{authority}".
void ExpectEachHopSigned(const RedirectCase& row, bool through_proxy) {
  clitest::FakeService service;
  const std::string origin =
      through_proxy ? "http://api.example" : "http://127.0.0.1:" + std::to_string(service.Port());
  const std::string prefix = through_proxy ? origin : "";
  const std::string authority = origin.substr(origin.find("//") + 2);
  std::map<std::string, std::vector<clitest::CannedReply>> replies;
  std::vector<std::string> targets;
  for (const auto& [target, location] : row.hops) {
    std::string to = location;
    if (const auto at = to.find("{authority}"); at != std::string::npos) to.replace(at, 11, authority);
    const std::string path = (prefix + target).substr(0, (prefix + target).find('?'));
    replies[path].push_back(to.empty() ? clitest::CannedReply{200, "{}"}
                                       : clitest::CannedReply{302, "", "", {{"Location", to}}});
    targets.push_back("GET " + prefix + target);
  }
  for (auto& [path, answers] : replies) service.OnSequence("GET", path, std::move(answers));
  ExpectSignedAt(service, origin + row.base_path, through_proxy ? service.BaseURL() : "", targets);
}

// An empty query is part of the target, wherever it comes from: its "?" is
// sent and signed, directly and in the absolute URL a proxy is sent, and a
// fragment is neither.
TEST(SignedPath, AnEmptyQueryIsSentAndSignedDirectlyAndThroughAProxy) {
  const std::string groups = "/v/api/cirra/v1.0/groups/";
  const std::string first = groups + kProject;
  const std::vector<RedirectCase> rows = {
      {"/v/", {{first, "x?"}, {groups + "x?", ""}}},
      {"/v/", {{first, "x;?"}, {groups + "x;?", ""}}},
      {"/v/", {{first, "x;p?"}, {groups + "x;p?", ""}}},
      {"/v/", {{first, "x?#"}, {groups + "x?", ""}}},
      {"/v/", {{first, "x?#frag"}, {groups + "x?", ""}}},
      {"/v/", {{first, "?"}, {first + "?", ""}}},
      {"/v/", {{first, "?#"}, {first + "?", ""}}},
      {"/v/", {{first, "/c/x/..?"}, {"/c/?", ""}}},
      {"/v/", {{first, "./x/.?"}, {groups + "x/?", ""}}},
      {"/v/", {{first, "../c/x?"}, {"/v/api/cirra/v1.0/c/x?", ""}}},
      {"/v/", {{first, "//{authority}/c/y?"}, {"/c/y?", ""}}},
      {"/v/", {{first, "http://{authority}/c/z?"}, {"/c/z?", ""}}},
      {"/v/", {{first, "r?"}, {groups + "r?", "x??#f"}, {groups + "x??", ""}}},
      {"/v/", {{first, "?"}, {first + "?", "#"}, {first + "?", ""}}},
      {"/v/", {{first, "??"}, {first + "??", ""}}},
      {"/v/", {{first, "x?;"}, {groups + "x?;", ""}}},
      {"/v/", {{first, "%3F"}, {groups + "%3F", ""}}},
      {"/v/?", {{first, "?"}, {first + "?", ""}}},
      {"/v/??", {{first, "x?"}, {groups + "x?", ""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.base_path + " " + row.hops.front().location);
    for (const bool through_proxy : {false, true}) {
      SCOPED_TRACE(through_proxy ? "through a proxy" : "directly");
      ExpectEachHopSigned(row, through_proxy);
    }
  }
}

}  // namespace
}  // namespace tessocli::e2e::signed_path
