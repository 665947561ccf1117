// `corvane owner create` as the built program against a plain site standing in
// for a fresh server's unauthenticated interface: the request carries no
// credentials even though the profile has keys, the access list becomes
// repeated query keys, and the keys the server answers are printed.
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// The unauthenticated users endpoint. The access list is appended to it as repeated whitelist
// query keys.
const std::string kUsers = "/api/public/v1.0/unauth/users";
// An answer carrying both a personal and a programmatic key; its user.username is what the
// json-path case prints.
const std::string kBothKeys =
    R"({"apiKey":"personal-1","programmaticApiKey":{"id":"k1","publicKey":"PUBX","privateKey":"priv-uuid"},)"
    R"("user":{"id":"u1","username":"ada@example.com"}})";

// The exact request body expected, ending in a newline. Only the password differs between cases,
// and the record's Links produce no key.
std::string UserBody(const std::string& password) {
  return R"({"emailAddress":"ada@example.com","firstName":"Ada","lastName":"Byron","password":")" +
         password + R"(","username":"ada@example.com"})" + "\n";
}

// Prefixes the three required flags so each case adds only what it tests. The cases about missing
// flags spell out their arguments in full.
std::vector<std::string> Create(std::vector<std::string> more) {
  std::vector<std::string> args = {"cv",        "owner",    "create",   "--email", "ada@example.com",
                                   "--firstName", "Ada", "--lastName", "Byron"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// One run of the built program: input is piped to it, answer is the site's reply body, and body is
// the request body expected.
struct OwnerCase {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  std::string answer;
  std::string target;  // empty: nothing may be sent
  std::string body;
  std::string out;
  std::string err;
  // The expected exit status, 1 for every failing case.
  int status = 0;
};

TEST(OwnerCreate, SendsTheUserWithoutCredentialsAndPrintsTheKeys) {
  // The cases cover each mix of returned keys, both ways of supplying the password, and the
  // failures that must send nothing.
  const std::vector<OwnerCase> cases = {
      {"access list from a comma-separated flag, in order", Create({"-p", "pw", "--accessListIp", "10.0.0.1,10.0.0.2"}),
       "", kBothKeys, kUsers + "?whitelist=10.0.0.1&whitelist=10.0.0.2", UserBody("pw"),
       "Owner successfully created.\nPersonal API Key: personal-1\nPublic API Key: PUBX\nPrivate API Key: priv-uuid\n"},
      {"no access list: no query; only a personal key", Create({"--password", "pw"}), "",
       R"({"apiKey":"personal-1"})", kUsers, UserBody("pw"), "Owner successfully created.\nPersonal API Key: personal-1\n"},
      {"password piped in; only a programmatic key", Create({}), "s3cret\n",
       R"({"programmaticApiKey":{"publicKey":"PUBX","privateKey":"priv-uuid"}})", kUsers, UserBody("s3cret"),
       "Owner successfully created.\n\nPublic API Key: PUBX\nPrivate API Key: priv-uuid\n"},
      {"the deprecated flag warns and shares the list",
       Create({"-p", "pw", "--whitelistIp", "10.0.0.1", "--accessListIp", "::1"}), "", kBothKeys,
       kUsers + "?whitelist=10.0.0.1&whitelist=%3A%3A1", UserBody("pw"),
       "Owner successfully created.\nPersonal API Key: personal-1\nPublic API Key: PUBX\nPrivate API Key: priv-uuid\n",
       "Flag --whitelistIp has been deprecated, please use --accessListIp instead\n"},
      {"json output", Create({"-p", "pw", "-o", "json-path=$.user.username"}), "", kBothKeys, kUsers, UserBody("pw"),
       "ada@example.com\n"},
      {"two words on the piped line", Create({}), "two words\n", "", "", "", "", "Error: expected newline\n", 1},
      {"nothing piped in", Create({}), "", "", "", "", "", "Error: unexpected end of input\n", 1},
      {"the password is asked before the missing flag is reported", {"cv", "owner", "create", "--firstName", "A",
       "--lastName", "B"}, "", "", "", "", "", "Error: unexpected end of input\n", 1},
      {"a missing flag once the password is known", {"cv", "owner", "create", "-p", "pw", "--lastName", "B"}, "", "",
       "", "", "", "Error: required flag(s) \"email\", \"firstName\" not set\n", 1},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh site for each case, built with kNoAuth, keeps each request log separate and starts
    // it empty.
    FakeService site(kNoAuth);
    // The POST answer is registered even for cases that expect no request, so a request sent by
    // mistake would still be recorded.
    site.On("POST", kUsers, {200, c.answer});
    // The sandbox profile names kProject, but owner create has no project scope, so the target
    // carries no project.
    CliSandbox sandbox(site.BaseURL(), kProject);
    CliResult result = sandbox.Run(c.args, c.input);
    EXPECT_EQ(result.exit_status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    auto requests = site.Requests();
    // An empty target marks a case that must fail before sending anything at all.
    if (c.target.empty()) {
      EXPECT_TRUE(requests.empty());
      continue;
    }
    // Exactly one POST, with no retry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, c.target);
    EXPECT_EQ(requests[0].body, c.body);
    // No Authorization header may reach the site even though the profile has keys; that is the
    // point of the Unauthenticated preset.
    EXPECT_EQ(requests[0].authorization, "");
  }
}

}  // namespace
}  // namespace tessocli::clitest
