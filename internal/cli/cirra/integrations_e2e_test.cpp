// The cirra integrations commands run as the built program against a fake
// service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {
namespace integrations_e2e {

// The collection path. Every command except list appends the type to it, as in kIntegrations +
// "/DATADOG".
const std::string kIntegrations = std::string("/api/cirra/v1.0/groups/") + kProject + "/integrations";

// Prepends "integrations" and passes the list to Under with "cirra", so {"ls"} runs as the cirra
// integrations ls command.
std::vector<std::string> Integrations(std::vector<std::string> args) {
  args.insert(args.begin(), "integrations");
  return Under("cirra", args);
}

// A one-item page the fake answers with for create and list. Create prints it with -o
// json-path=$.totalCount, giving 1.
constexpr const char* kPage = R"({"results":[{"type":"DATADOG","apiKey":"k","region":"US"}],"totalCount":1})";

// Create sends a PUT whose body holds the type, the given flags and the flag defaults. DATADOG
// without --region sends US, OPS_GENIE's eu is sent as typed rather than upper-cased, and
// --licenceKey fills licenseKey. VICTOR_OPS refuses to run without --routingKey, before any
// request.
TEST(CirraIntegrations, CreateReplacesTheTypesRecordWithItsFlags) {
  // Shared by the two DATADOG cases.
  const Route putDatadog{"PUT", kIntegrations + "/DATADOG", {200, kPage}};
  const std::vector<Case> cases = {
      {"update DATADOG sends the default region", Integrations({"update", "DATADOG", "--apiKey", "k"}), {putDatadog},
       {{"PUT", kIntegrations + "/DATADOG", "{\"type\":\"DATADOG\",\"apiKey\":\"k\",\"region\":\"US\"}\n"}},
       "Datadog integration configured.\n"},
      {"OPS_GENIE region is sent as typed", Integrations({"create", "opsGenie", "--apiKey", "k", "--region", "eu"}),
       {{"PUT", kIntegrations + "/OPS_GENIE", {200, kPage}}},
       {{"PUT", kIntegrations + "/OPS_GENIE", "{\"type\":\"OPS_GENIE\",\"apiKey\":\"k\",\"region\":\"eu\"}\n"}},
       "Ops Genie integration configured.\n"},
      {"NEW_RELIC reads the licence flag",
       Integrations({"create", "NEW_RELIC", "--licenceKey", "l", "--accountId", "a", "--writeToken", "w",
                     "--readToken", "r"}),
       {{"PUT", kIntegrations + "/NEW_RELIC", {200, kPage}}},
       {{"PUT", kIntegrations + "/NEW_RELIC",
         "{\"type\":\"NEW_RELIC\",\"licenseKey\":\"l\",\"accountId\":\"a\",\"writeToken\":\"w\",\"readToken\":\"r\"}"
         "\n"}},
       "New Relic integration configured.\n"},
      {"WEBHOOK", Integrations({"create", "webhook", "--url", "http://127.0.0.1/h", "--secret", "s"}),
       {{"PUT", kIntegrations + "/WEBHOOK", {200, kPage}}},
       {{"PUT", kIntegrations + "/WEBHOOK", "{\"type\":\"WEBHOOK\",\"url\":\"http://127.0.0.1/h\",\"secret\":\"s\"}\n"}},
       "Webhook integration configured.\n"},
      {"as json prints the answered page", Integrations({"create", "DATADOG", "--apiKey", "k", "-o", "json-path=$.totalCount"}),
       {putDatadog},
       {{"PUT", kIntegrations + "/DATADOG", "{\"type\":\"DATADOG\",\"apiKey\":\"k\",\"region\":\"US\"}\n"}}, "1\n"},
      {"a required flag is missing", Integrations({"create", "VICTOR_OPS", "--apiKey", "k"}), {}, {}, "", 1,
       "Error: required flag(s) \"routingKey\" not set\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// List prints only the type column. Describe picks its table by type, with SLACK getting the team
// table, and refuses lower-case names. Delete sends the type as typed, lower case included.
// Answering n to the delete question sends nothing.
TEST(CirraIntegrations, ListDescribeAndDelete) {
  const std::vector<Case> cases = {
      {"list", Integrations({"ls"}), {{"GET", kIntegrations, {200, kPage}}}, {{"GET", kIntegrations, ""}},
       "TYPE\nDATADOG\n"},
      {"list without integrations", Integrations({"list"}),
       {{"GET", kIntegrations, {200, R"({"results":[],"totalCount":0})"}}}, {{"GET", kIntegrations, ""}}, "TYPE\n"},
      {"describe DATADOG", Integrations({"describe", "DATADOG"}),
       {{"GET", kIntegrations + "/DATADOG", {200, R"({"type":"DATADOG","apiKey":"k","region":"EU"})"}}},
       {{"GET", kIntegrations + "/DATADOG", ""}}, "TYPE      API KEY   REGION\nDATADOG   k         EU\n"},
      {"describe SLACK shows the team table", Integrations({"describe", "SLACK"}),
       {{"GET", kIntegrations + "/SLACK",
         {200, R"({"type":"SLACK","apiToken":"t","teamName":"tm","channelName":"c"})"}}},
       {{"GET", kIntegrations + "/SLACK", ""}},
       "TYPE    API TOKEN   TEAM   CHANNEL\nSLACK   t           tm     c\n"},
      {"describe as go-template", Integrations({"describe", "WEBHOOK", "-o", "go-template={{.URL}}"}),
       {{"GET", kIntegrations + "/WEBHOOK", {200, R"({"type":"WEBHOOK","url":"u"})"}}},
       {{"GET", kIntegrations + "/WEBHOOK", ""}}, "u"},
      {"describe refuses a lower-case type", Integrations({"describe", "datadog"}), {}, {}, "", 1,
       "Error: invalid argument \"datadog\" for \"tessocli cirra integrations describe\"\n\n"
       "Did you mean this?\n\tDATADOG\n\n"},
      {"delete sends the type as typed", Integrations({"rm", "webhook", "--force"}),
       {{"DELETE", kIntegrations + "/webhook", {204, ""}}}, {{"DELETE", kIntegrations + "/webhook", ""}},
       "Integration 'webhook' deleted\n"},
      {"delete answered no", Integrations({"delete", "WEBHOOK"}), {}, {},
       "? Are you sure you want to delete: WEBHOOK (y/N) \nIntegration not deleted\n", 0, "", "n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// With the profile's service set to corvane, list fails with exit code 1 and the fake receives no
// request.
TEST(CirraIntegrations, AManagerServiceIsRefusedWithoutARequest) {
  RunCase({"refused", Integrations({"list"}), {}, {}, "", 1, "Error: unsupported service: corvane\n"}, kProject, {},
          "  service = \"corvane\"\n");
}

}  // namespace integrations_e2e
}  // namespace tessocli::clitest
