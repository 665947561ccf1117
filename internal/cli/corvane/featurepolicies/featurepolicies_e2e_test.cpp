// The feature policy commands run as the built program against a fake
// management server that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Both GET and PUT use this controlledFeature path. list's --page and --limit reach it as pageNum
// and itemsPerPage.
const std::string kPolicies = std::string("/api/public/v1.0/groups/") + kProject + "/controlledFeature";

// Nests the arguments under corvane featurePolicies.
std::vector<std::string> Policies(std::vector<std::string> args) {
  return Under("corvane", Under("featurePolicies", std::move(args)));
}

// A configuration whose top-level service, which wins over the root's, is the cloud's.
const CaseFile kCloudConfig{"config/tessocli.toml",
                            "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n"
                            "  private_api_key = \"privkey\"\n  project_id = \"5e2211c17a3e5a48f5497de3\"\n"
                            "  org_id = \"5e2211c17a3e5a48f5497de4\"\n"};

TEST(ManagerFeaturePolicies, CommandsSendTheirRequestAndPrintTheirText) {
  // A system named ops with id s1 that applies two policies, so list prints two rows.
  const std::string managed =
      R"({"created":"2026-01-01","externalManagementSystem":{"name":"ops","systemId":"s1","version":"1.2"},)"
      R"("policies":[{"policy":"EXTERNALLY_MANAGED_LOCK"},{"policy":"DISABLE_USER_MANAGEMENT","disabledParams":[]}]})";
  // Every update case gets the same reply. update prints fixed text, so no field of this body
  // appears in the output.
  const Route updated{"PUT", kPolicies, {200, managed}};
  // The short line after the heading comes from the tab and newline the template puts before each
  // row. Without a system, only the heading and the final newline print. The update bodies hold
  // only the flags given, with --policy values kept in flag order.
  const std::vector<Case> cases = {
      {"list: one row per policy", Policies({"list", "--page", "2", "--limit", "5"}), {{"GET", kPolicies, {200, managed}}},
       {{"GET", kPolicies + "?itemsPerPage=5&pageNum=2", ""}},
       // Each run of lines with a cell in a column is aligned on its own.
       "NAME   SYSTEM ID   POLICY\n"
       "       \n"
       "ops    s1    EXTERNALLY_MANAGED_LOCK   \n"
       "ops    s1    DISABLE_USER_MANAGEMENT\n"},
      {"list without a managing system", Policies({"ls"}), {{"GET", kPolicies, {200, R"({"policies":[]})"}}},
       {{"GET", kPolicies, ""}}, "NAME   SYSTEM ID   POLICY\n\n"},
      {"list as json under ambrel", Under("ambrel", {"featurePolicies", "list", "-o", "json-path=$.policies[1].policy"}),
       {{"GET", kPolicies, {200, managed}}}, {{"GET", kPolicies, ""}}, "DISABLE_USER_MANAGEMENT\n"},
      {"list by template", Policies({"list", "-o", "go-template={{.ExternalManagementSystem.Version}}"}),
       {{"GET", kPolicies, {200, managed}}}, {{"GET", kPolicies, ""}}, "1.2"},
      {"update with the name alone", Policies({"update", "--name", "ops"}), {updated},
       {{"PUT", kPolicies, "{\"externalManagementSystem\":{\"name\":\"ops\"}}\n"}}, "Feature control policies updated.\n"},
      {"update with policies in order", Policies({"update", "--name", "ops", "--systemId", "s1", "--policy", "B", "--policy", "A"}),
       {updated},
       {{"PUT", kPolicies,
         R"({"externalManagementSystem":{"name":"ops","systemId":"s1"},"policies":[{"policy":"B"},{"policy":"A"}]})" "\n"}},
       "Feature control policies updated.\n"},
      {"update needs --name", Policies({"update", "--policy", "A"}), {}, {}, "", 1,
       "Error: required flag(s) \"name\" not set\n"},
      {"list takes no argument", Policies({"list", "extra"}), {}, {}, "", 1,
       "Error: \"tessocli corvane featurePolicies list\" accepts no arguments\n\n"
       "Usage:  tessocli corvane featurePolicies list [flags]\n"},
  };
  // Each case runs for kProject with no extra files.
  for (const Case& c : cases) RunCase(c, kProject);
  // The same update, under a configuration naming the cloud service, is refused with no request
  // sent.
  RunCase({"a service without feature policies", Policies({"update", "--name", "ops"}), {}, {}, "", 1,
           "Error: unsupported service: cloud\n"},
          kProject, {kCloudConfig});
}

}  // namespace
}  // namespace tessocli::clitest
