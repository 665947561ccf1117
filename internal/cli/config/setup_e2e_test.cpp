// The interactive set-up of a bare `tessocli config`, answered line by line
// from a pipe, against the digest-demanding fake: what it asks, what it lists
// and the profile it saves.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kProfileProject = "5e2211c17a3e5a48f5497de3";
constexpr const char* kOrgA = "aaaaaaaaaaaaaaaaaaaaaaa1";
constexpr const char* kOrgB = "bbbbbbbbbbbbbbbbbbbbbbb2";
constexpr const char* kListedProject = "cccccccccccccccccccccc03";

std::string ConfigText(const CliSandbox& sandbox) {
  std::ifstream in(sandbox.Dir() / "config" / "tessocli.toml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

unsigned ConfigMode(const CliSandbox& sandbox) {
  struct stat info {};
  ::stat((sandbox.Dir() / "config" / "tessocli.toml").c_str(), &info);
  return info.st_mode & 0777;
}

class ConfigSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_.On("GET", "/api/cirra/v1.0/orgs",
             {200, std::string(R"({"results":[{"id":")") + kOrgA + R"(","name":"A"},{"id":")" + kOrgB +
                       R"(","name":"B"}],"totalCount":2})"});
    fake_.On("GET", "/api/cirra/v1.0/groups",
             {200, std::string(R"({"results":[{"id":")") + kListedProject + R"(","name":"P"}],"totalCount":1})"});
  }
  FakeService fake_;
  CliSandbox sandbox_{fake_.BaseURL(), kProfileProject};
};

TEST_F(ConfigSetUp, OffersTheListedOrganisationsAndProjectsAndSavesTheChoice) {
  // Keep the public key, type the private one, pick B and P, choose json, no shell.
  auto result = sandbox_.Run({"config"}, std::string("\n") + FakeService::kPrivateKey + "\n2\n\njson\n\n");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("Choose a default organization:\n  1) A (aaaaaaaaaaaaaaaaaaaaaaa1)\n"
                                    "  2) B (bbbbbbbbbbbbbbbbbbbbbbb2)\n"));
  EXPECT_THAT(result.out, HasSubstr("Choose a default project:\n  1) P (cccccccccccccccccccccc03)\n"));
  EXPECT_THAT(result.out, HasSubstr("\nYour profile is now configured.\n"));
  EXPECT_THAT(result.out, Not(HasSubstr(FakeService::kPrivateKey)));
  const std::string saved = ConfigText(sandbox_);
  EXPECT_THAT(saved, HasSubstr(std::string("org_id = '") + kOrgB + "'"));
  EXPECT_THAT(saved, HasSubstr(std::string("project_id = '") + kListedProject + "'"));
  EXPECT_THAT(saved, HasSubstr("output = 'json'"));
  EXPECT_THAT(saved, HasSubstr("service = 'cloud'"));

  // The saved profile works: the chosen organisation is the default of the next command.
  fake_.On("GET", std::string("/api/cirra/v1.0/orgs/") + kOrgB, {200, R"({"id":"x","name":"B"})"});
  auto next = sandbox_.Run({"iam", "organizations", "describe", kOrgB});
  EXPECT_EQ(next.exit_status, 0) << next.err;
}

TEST_F(ConfigSetUp, ListedNamesReachTheTerminalEscapedAndTheChoiceKeepsItsID) {
  // Names that would retitle the window and clear the screen.
  fake_.On("GET", "/api/cirra/v1.0/orgs",
           {200, std::string(R"({"results":[{"id":")") + kOrgA + R"(","name":"\u001b]0;pwned\u0007A\u001b[2J"}],)" +
                     R"("totalCount":1})"});
  fake_.On("GET", "/api/cirra/v1.0/groups",
           {200, std::string(R"({"results":[{"id":")") + kListedProject + R"(","name":"P\u009b1m"}],"totalCount":1})"});
  auto result = sandbox_.Run({"config"}, std::string("\n") + FakeService::kPrivateKey + "\n\n\n\n\n");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr(std::string("  1) \\x1b]0;pwned\\x07A\\x1b[2J (") + kOrgA + ")\n"));
  EXPECT_THAT(result.out, HasSubstr(std::string("  1) P\\u009b1m (") + kListedProject + ")\n"));
  EXPECT_THAT(result.out, Not(HasSubstr("\x1b")));
  EXPECT_THAT(result.out, Not(HasSubstr("\u009b")));
  const std::string saved = ConfigText(sandbox_);
  EXPECT_THAT(saved, HasSubstr(std::string("org_id = '") + kOrgA + "'"));
  EXPECT_THAT(saved, HasSubstr(std::string("project_id = '") + kListedProject + "'"));
}

TEST_F(ConfigSetUp, RejectedKeysFallBackToTheIdentifierQuestionsAndStillSave) {
  const std::string typedOrg = "dddddddddddddddddddddd04";
  auto result = sandbox_.Run({"config"}, "\nwrong-key\n" + typedOrg + "\n" + kListedProject + "\nplaintext\n\n");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("there was a problem fetching orgs: "));
  EXPECT_THAT(result.out, HasSubstr("? Default Org ID:"));
  EXPECT_THAT(result.out, HasSubstr("there was a problem fetching projects: "));
  const std::string saved = ConfigText(sandbox_);
  EXPECT_THAT(saved, HasSubstr("org_id = '" + typedOrg + "'"));
  EXPECT_THAT(saved, Not(HasSubstr("output")));
}

// The format question offers the profile's current output, empty when unset;
// accepting it keeps that value, and stores it even when empty.
TEST(ConfigSetUpFormat, AcceptingTheFormatKeepsTheProfilesOutput) {
  struct Case {
    std::string name;
    std::string profile_lines;
    std::string answer;
    std::string offered;
    std::string saved;  // empty: no output setting
  };
  const std::vector<Case> cases = {
      {"unset, accepted", "", "\n", "  Answer () ", "output = ''"},
      {"json, accepted", "  output = 'json'\n", "\n", "  Answer (json) ", "output = 'json'"},
      {"unset, plaintext chosen", "", "plaintext\n", "  Answer () ", ""},
  };
  for (const Case& c : cases) {
    FakeService fake;
    CliSandbox sandbox(fake.BaseURL(), kProfileProject);
    // A profile without keys, so that nothing is listed.
    std::ofstream(sandbox.Dir() / "config" / "tessocli.toml") << "[default]\n" << c.profile_lines;
    // No keys, no project, no organisation, then the format, then no shell path.
    auto result = sandbox.Run({"config"}, "\n\n\n\n" + c.answer + "\n");
    ASSERT_EQ(result.exit_status, 0) << c.name << ": " << result.err;
    EXPECT_THAT(result.out, HasSubstr("Default Output Format:\n  1) plaintext\n  2) json\n" + c.offered)) << c.name;
    const std::string saved = ConfigText(sandbox);
    if (c.saved.empty()) {
      EXPECT_THAT(saved, Not(HasSubstr("output"))) << c.name;
    } else {
      EXPECT_THAT(saved, HasSubstr(c.saved)) << c.name;
    }
  }
}

// Of the defaults offered, only the server address hides its password;
// accepting them keeps every value whole.
TEST(ConfigSetUpDefaults, OnlyTheServerAddressHidesItsPasswordAndEnterKeepsItWhole) {
  FakeService fake;
  CliSandbox sandbox(fake.BaseURL(), kProfileProject);
  const std::string url = "http://u:S3c@R3t@127.0.0.1:1/";
  // No private key, so that nothing is listed.
  std::ofstream(sandbox.Dir() / "config" / "tessocli.toml")
      << "[default]\ncorvane_url = '" << url << "'\npublic_api_key = 'k://a:b@c'\nproject_id = '" << kProfileProject
      << "'\n";
  // Every question answered with Enter.
  auto result = sandbox.Run({"config", "--service", "corvane"}, "\n\n\n\n\n\n");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("URL to Access Corvane: [? for help] (http://u:***@127.0.0.1:1/) "));
  EXPECT_THAT(result.out, HasSubstr("Public API Key: [? for help] (k://a:b@c) "));
  for (const char* part : {"S3c", "R3t"}) {
    EXPECT_THAT(result.out + result.err, Not(HasSubstr(part)));
  }
  const std::string saved = ConfigText(sandbox);
  EXPECT_THAT(saved, HasSubstr("corvane_url = '" + url + "'"));
  EXPECT_THAT(saved, HasSubstr("public_api_key = 'k://a:b@c'"));
  EXPECT_TRUE(fake.Requests().empty());
}

// An answer whose password's raw "/" leaves an "@" after the authority is
// refused without showing the password, and the question asked again.
TEST(ConfigSetUpDefaults, AServerAddressWithASplitPasswordIsRefused) {
  FakeService fake;
  CliSandbox sandbox(fake.BaseURL(), kProfileProject);
  std::ofstream(sandbox.Dir() / "config" / "tessocli.toml")
      << "[default]\npublic_api_key = 'k'\nproject_id = '" << kProfileProject << "'\n";
  auto result = sandbox.Run({"config", "--service", "corvane"}, "http://u:12/S3cR3t@127.0.0.1:1/\n\n\n\n\n\n\n");
  EXPECT_THAT(result.out, HasSubstr("'http://u:***@127.0.0.1:1/' is not a valid URL: its password holds a raw"));
  for (const char* part : {"S3c", "R3t"}) {
    EXPECT_THAT(result.out + result.err + ConfigText(sandbox), Not(HasSubstr(part)));
  }
  EXPECT_TRUE(fake.AllRequests().empty());
}

// An address the question takes is saved however a request would refuse it,
// typed or kept with Enter: nothing can be listed on it, so the set-up says
// why and asks the identifiers.
TEST(ConfigSetUpDefaults, AnAddressNoRequestCanUseIsSavedAndTheIdentifiersAsked) {
  const std::string org = "eeeeeeeeeeeeeeeeeeeeee05";
  for (const std::string url : {"http://h:99999/", "http://h!x/", "http://hö/", "http://h/ x/"}) {
    for (const bool typed : {true, false}) {
      SCOPED_TRACE(url + (typed ? " typed" : " kept"));
      FakeService fake;
      CliSandbox sandbox(fake.BaseURL(), kProfileProject);
      std::ofstream(sandbox.Dir() / "config" / "tessocli.toml")
          << "[default]\npublic_api_key = 'k'\n" << (typed ? "" : "corvane_url = \"" + url + "\"\n");
      // The address, the public key kept, a private key, the organisation and project, the format.
      auto result = sandbox.Run({"config", "--service", "corvane"},
                                (typed ? url : "") + "\n\nsk\n" + org + "\n" + kListedProject + "\n\n");
      ASSERT_EQ(result.exit_status, 0) << result.err;
      EXPECT_THAT(result.out, HasSubstr("there was a problem fetching orgs: parse \"" + url + "\": "));
      EXPECT_THAT(result.out, HasSubstr("? Default Org ID:"));
      EXPECT_THAT(result.out, HasSubstr("? Default Project ID:"));
      const std::string saved = ConfigText(sandbox);
      EXPECT_THAT(saved, HasSubstr(url));
      EXPECT_THAT(saved, HasSubstr("org_id = '" + org + "'"));
      EXPECT_THAT(saved, HasSubstr(std::string("project_id = '") + kListedProject + "'"));
      EXPECT_TRUE(fake.AllRequests().empty());
    }
  }
}

TEST_F(ConfigSetUp, WithoutKeysAsksTheIdentifiersAndCreatesAPrivateFile) {
  std::filesystem::remove(sandbox_.Dir() / "config" / "tessocli.toml");
  const std::string org = "eeeeeeeeeeeeeeeeeeeeee05";
  // No keys: nothing can be listed, so the project is asked first, then the organisation.
  auto result = sandbox_.Run({"config"}, std::string("\n\n") + kListedProject + "\n" + org + "\n\n\n");
  ASSERT_EQ(result.exit_status, 0) << result.err;
  EXPECT_LT(result.out.find("Default Project ID:"), result.out.find("Default Org ID:"));
  EXPECT_TRUE(fake_.Requests().empty());
  const std::string saved = ConfigText(sandbox_);
  EXPECT_THAT(saved, HasSubstr("org_id = '" + org + "'"));
  EXPECT_THAT(saved, Not(HasSubstr("api_key")));
  EXPECT_EQ(ConfigMode(sandbox_), 0600u);
}

TEST_F(ConfigSetUp, AnUnknownServiceFailsAndWritesNothing) {
  const std::string before = ConfigText(sandbox_);
  auto result = sandbox_.Run({"config", "--service", "foo"}, "\nkey\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_THAT(result.err, HasSubstr("unsupported service: foo"));
  EXPECT_EQ(ConfigText(sandbox_), before);
}

TEST_F(ConfigSetUp, AnInterruptedSetUpWritesNothing) {
  const std::string before = ConfigText(sandbox_);
  auto result = sandbox_.Run({"config"}, std::string("\n") + FakeService::kPrivateKey + "\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(ConfigText(sandbox_), before);
}

}  // namespace
}  // namespace tessocli::clitest
