// `security enable` under both manager roots, run as the built program
// against the digest-demanding fake: the document comes back with exactly the
// mechanisms and agent credentials the edit adds, and refused names write
// nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/clitest/automation_doc.h"
#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// The auth keys of a deployment whose agent credentials and key files are set,
// so the edit generates nothing.
std::string Auth(bool disabled, const std::string& auto_mechanism, const std::string& mechanisms) {
  return R"("authoritativeSet":false,"autoAuthMechanism":")" + auto_mechanism + R"(","autoAuthMechanisms":[)" +
         mechanisms + R"(],"autoAuthRestrictions":[],"autoPwd":"agentpwd","autoUser":"agent",)"
         R"("deploymentAuthMechanisms":[)" + mechanisms + R"(],"disabled":)" + (disabled ? "true" : "false") +
         R"(,"key":"a2V5","keyfile":"/k","keyfileWindows":"C:\\k")";
}

TEST(ManagerSecurity, EnableAddsMechanismsOnce) {
  const AutomationDoc off{.auth = Auth(true, "", "")};
  const AutomationDoc both{.auth = Auth(false, "SCRAM-SHA-256", R"("SCRAM-SHA-256","TESSERA-CR")")};
  const AutomationDoc cr_only{.auth = Auth(false, "TESSERA-CR", R"("TESSERA-CR")")};
  const AutomationDoc cr_then_sha{.auth = Auth(false, "TESSERA-CR", R"("TESSERA-CR","SCRAM-SHA-256")")};
  const std::string notice = ChangesNotice(kProject);
  const Sent read = AutomationRead(kProject);
  const Route write = WritesAutomation(kProject);
  const std::vector<Case> cases = {
      {"both mechanisms in order", Under("corvane", {"security", "enable", "SCRAM-SHA-256", "TESSERA-CR"}),
       {ReadsAutomation(kProject, off), write}, {read, AutomationWritten(kProject, both)}, notice},
      {"again adds nothing but still writes", Under("ambrel", {"security", "enable", "SCRAM-SHA-256", "TESSERA-CR"}),
       {ReadsAutomation(kProject, both), write}, {read, AutomationWritten(kProject, both)}, notice},
      {"an automation mechanism already set stays", Under("cv", {"security", "enable", "SCRAM-SHA-256"}),
       {ReadsAutomation(kProject, cr_only), write}, {read, AutomationWritten(kProject, cr_then_sha)}, notice},
      {"SCRAM-SHA-1 passes the argument rule but not the edit", Under("corvane", {"security", "enable", "SCRAM-SHA-1"}),
       {ReadsAutomation(kProject, off)}, {read}, "", 1, "Error: unsupported mechanism SCRAM-SHA-1\n"},
      {"a name outside the valid arguments is refused before any request",
       Under("ab", {"security", "enable", "scram-sha-256"}), {}, {}, "", 1,
       "Error: invalid argument \"scram-sha-256\" for \"tessocli ambrel security enable\"\n\n"
       "Did you mean this?\n\tSCRAM-SHA-256\n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// Without names the edit turns authentication on and fills the agent's user,
// a generated password and key, and the key-file paths.
TEST(ManagerSecurity, EnableWithoutNamesGeneratesTheAgentCredentials) {
  FakeService fake;
  fake.On("GET", AutomationConfigPath(kProject), {200, AutomationDoc{.auth = R"("disabled":true)"}.Text()});
  fake.On("PUT", AutomationConfigPath(kProject), {200, "{}"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult result = sandbox.Run(Under("corvane", {"security", "enable"}));
  ASSERT_EQ(result.exit_status, 0) << result.err;
  auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 2u);
  auto auth = nlohmann::json::parse(requests[1].body)["auth"];
  EXPECT_EQ(auth["disabled"], false);
  EXPECT_EQ(auth["autoUser"], "qvs-automation");
  EXPECT_EQ(auth["keyfile"], "/var/lib/tessera-qvs-automation/keyfile");
  EXPECT_EQ(auth["keyfileWindows"], "%SystemDrive%\\QVSAutomation\\versions\\keyfile");
  EXPECT_EQ(auth.value("deploymentAuthMechanisms", nlohmann::json::array()), nlohmann::json::array());
  const std::string pwd = auth["autoPwd"];
  const std::string key = auth["key"];
  EXPECT_EQ(pwd.size(), 500u);
  EXPECT_EQ(key.size(), 500u);
  for (char ch : pwd) EXPECT_TRUE(ch >= 'A' && ch <= '~');
  EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
            std::string::npos);
  // Neither generated secret is shown.
  EXPECT_EQ(result.out.find(pwd), std::string::npos);
}

}  // namespace
}  // namespace tessocli::clitest
