// The cirra customDns commands run as the built program against a fake
// service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace customdns_e2e {

// Checks the cirra customDns commands end to end: each case gives the arguments, the fake's
// answers, the requests expected and the printed text, and RunCase compares them. The enable case
// answers enabled false yet still expects the enabled text, while the json case prints the answer
// itself. The bad project id fails with exit code 1 before any request is sent.
const std::string kSetting = std::string("/api/cirra/v1.0/groups/") + kProject + "/awsCustomDNS";

// Builds cirra customDns <args> by putting the group name in front and handing the rest to Under.
std::vector<std::string> Dns(std::vector<std::string> args) {
  args.insert(args.begin(), "customDns");
  return Under("cirra", args);
}

TEST(CirraCustomDns, CommandsSendTheSettingAndPrintTheirText) {
  const Route patchTrue{"PATCH", kSetting, {200, R"({"enabled":true})"}};
  const Route patchFalse{"PATCH", kSetting, {200, R"({"enabled":false})"}};
  const Route get{"GET", kSetting, {200, R"({"enabled":true})"}};
  const std::vector<Case> cases = {
      // The text does not depend on what the service answers.
      {"enable", Dns({"aws", "enable"}), {patchFalse}, {{"PATCH", kSetting, "{\"enabled\":true}\n"}},
       "DNS configuration enabled.\n"},
      {"enable as json", Dns({"aws", "enable", "-o", "json"}), {patchTrue},
       {{"PATCH", kSetting, "{\"enabled\":true}\n"}}, "{\n  \"enabled\": true\n}\n"},
      {"disable sends false", Dns({"aws", "disable"}), {patchFalse}, {{"PATCH", kSetting, "{\"enabled\":false}\n"}},
       "DNS configuration disabled.\n"},
      {"describe through the aliases, extra argument ignored", Dns({"aw", "get", "extra"}), {get},
       {{"GET", kSetting, ""}}, "ENABLED\ntrue\n"},
      {"describe as go-template", Dns({"aws", "describe", "-o", "go-template={{.Enabled}}"}), {get},
       {{"GET", kSetting, ""}}, "true"},
      {"bad project", Dns({"aws", "describe", "--projectId", "nope"}), {}, {}, "", 1,
       "Error: the provided value 'nope' is not a valid Id\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// With ambrel as the configured service the command stops with an error, and the fake, given no
// routes, receives nothing.
TEST(CirraCustomDns, AManagerServiceIsRefusedWithoutARequest) {
  RunCase({"refused", Dns({"aws", "enable"}), {}, {}, "", 1, "Error: unsupported service: ambrel\n"}, kProject, {},
          "  service = \"ambrel\"\n");
}

}  // namespace customdns_e2e
}  // namespace tessocli::clitest
