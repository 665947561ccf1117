// The agents commands run as the built program against a fake management
// server that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// Every expected request path lies under the groups path of the test project kProject.
const std::string kGroup = std::string("/api/public/v1.0/groups/") + kProject;

// Places the given arguments under the corvane command.
std::vector<std::string> Corvane(std::vector<std::string> args) { return Under("corvane", std::move(args)); }

// One monitoring agent. The table prints only its hostname, type and state, while the template
// case reads its pingCount of 9.
const std::string kMonitoringAgents =
    R"({"links":[],"results":[{"typeName":"MONITORING","hostname":"h1.example","confCount":3,)"
    R"("lastConf":"2026-01-01T00:00:00Z","stateName":"ACTIVE","pingCount":9,"isManaged":true,"tag":null}],"totalCount":1})";
const std::string kKeys =
    R"([{"_id":"k1","key":"abc<&>","desc":"ci","createdTime":1700000000000,"createdUserId":null,)"
    R"("createdIpAddr":"10.0.0.9","createdBy":"PUBLIC_API"}])";
// One deprecated agent and a minimumVersion of 11.0.0, which the json-path case prints alone.
const std::string kVersions =
    R"({"count":1,"entries":[{"hostname":"h1","address":"10.0.0.1","version":"12.0.1","isVersionDeprecated":true,)"
    R"("lastConf":1700000000000}],"isAnyAgentVersionOld":false,"minimumVersion":"11.0.0"})";

// The upgrade answer: the default output ignores it and prints a fixed text, while -o json prints
// it reindented.
const std::string kUpgraded = R"({"automationAgentVersion":"13.1.0","lenswayVersion":"2.0.0"})";

// Each case gives the arguments, the routes the fake server answers, the requests it must receive
// with their bodies, and the expected output.
TEST(ManagerAgents, CommandsSendTheirRequestAndPrintTheirText) {
  // Shared by the cases that request the same monitoring path.
  const Route monitoring{"GET", kGroup + "/agents/MONITORING", {200, kMonitoringAgents}};
  // Shared by both api keys list cases, table and json.
  const Route keys{"GET", kGroup + "/agentapikeys", {200, kKeys}};
  // An empty result still prints the header, padded to the header widths. The ambrel case shows
  // the same request and output under another top-level command. Create sends --desc unescaped,
  // even when empty.
  const std::vector<Case> cases = {
      {"list by type", Corvane({"agents", "list", "MONITORING"}), {monitoring},
       {{"GET", kGroup + "/agents/MONITORING", ""}},
       "HOSTNAME     TYPE         STATE\n"
       "h1.example   MONITORING   ACTIVE\n"},
      {"list without agents prints the head line", Corvane({"agents", "ls", "BACKUP"}),
       {{"GET", kGroup + "/agents/BACKUP", {200, R"({"results":[],"totalCount":0})"}}},
       {{"GET", kGroup + "/agents/BACKUP", ""}}, "HOSTNAME   TYPE   STATE\n"},
      {"list works alike under ambrel", Under("ambrel", {"agents", "list", "AUTOMATION", "-o", "json-path=$.results[0].hostname"}),
       {{"GET", kGroup + "/agents/AUTOMATION", {200, kMonitoringAgents}}},
       {{"GET", kGroup + "/agents/AUTOMATION", ""}}, "h1.example\n"},
      {"list by template", Corvane({"agents", "list", "MONITORING", "-o", "go-template={{range .Results}}{{.Hostname}}={{.PingCount}} {{end}}"}),
       {monitoring}, {{"GET", kGroup + "/agents/MONITORING", ""}}, "h1.example=9 "},
      {"api keys list prints the creation time as sent", Corvane({"agents", "apiKeys", "ls"}), {keys},
       {{"GET", kGroup + "/agentapikeys", ""}},
       "ID    KEY      DESCRIPTION   CREATED AT\n"
       "k1    abc<&>   ci            1700000000000\n"},
      {"api keys list as json", Corvane({"agents", "apiKeys", "list", "-o", "json"}), {keys},
       {{"GET", kGroup + "/agentapikeys", ""}},
       "[\n  {\n    \"_id\": \"k1\",\n    \"key\": \"abc\\u003c\\u0026\\u003e\",\n    \"desc\": \"ci\",\n"
       "    \"createdTime\": 1700000000000,\n    \"createdUserId\": null,\n    \"createdIpAddr\": \"10.0.0.9\",\n"
       "    \"createdBy\": \"PUBLIC_API\"\n  }\n]\n"},
      {"api key create: the body is not escaped, the key is printed",
       Corvane({"agents", "apiKeys", "create", "--desc", "build <ci> & deploy"}),
       {{"POST", kGroup + "/agentapikeys", {200, R"({"_id":"k2","key":"s3cr<e>t&","desc":"build <ci> & deploy"})"}}},
       {{"POST", kGroup + "/agentapikeys", "{\"desc\":\"build <ci> & deploy\"}\n"}}, "API Key 's3cr<e>t&' created.\n"},
      {"api key create with an empty description sends it", Corvane({"agents", "apiKeys", "create", "--desc", ""}),
       {{"POST", kGroup + "/agentapikeys", {200, R"({"_id":"k3","key":"x"})"}}},
       {{"POST", kGroup + "/agentapikeys", "{\"desc\":\"\"}\n"}}, "API Key 'x' created.\n"},
      {"api key delete with force", Corvane({"agents", "apiKeys", "rm", "k1", "--force"}),
       {{"DELETE", kGroup + "/agentapikeys/k1", {204, ""}}}, {{"DELETE", kGroup + "/agentapikeys/k1", ""}},
       "API Key 'k1' deleted\n"},
      {"upgrade prints its text once the server accepted", Corvane({"agents", "upgrade"}),
       {{"POST", kGroup + "/automationConfig/updateAgentVersions", {200, kUpgraded}}},
       {{"POST", kGroup + "/automationConfig/updateAgentVersions", ""}},
       "Updating agent versions to the latest available.\n"},
      {"upgrade as json prints the versions answered", Corvane({"agents", "upgrade", "-o", "json"}),
       {{"POST", kGroup + "/automationConfig/updateAgentVersions", {200, kUpgraded}}},
       {{"POST", kGroup + "/automationConfig/updateAgentVersions", ""}},
       "{\n  \"automationAgentVersion\": \"13.1.0\",\n  \"lenswayVersion\": \"2.0.0\"\n}\n"},
      {"versions list", Corvane({"agents", "versions", "list"}),
       {{"GET", kGroup + "/agents/versions", {200, kVersions}}}, {{"GET", kGroup + "/agents/versions", ""}},
       "HOSTNAME   ADDRESS    VERSION   DEPRECATED\n"
       "h1         10.0.0.1   12.0.1    true\n"},
      {"versions by json path", Corvane({"agents", "versions", "ls", "-o", "json-path=$.minimumVersion"}),
       {{"GET", kGroup + "/agents/versions", {200, kVersions}}}, {{"GET", kGroup + "/agents/versions", ""}},
       "11.0.0\n"},
  };
  // Every case runs against the project kProject.
  for (const Case& c : cases) RunCase(c, kProject);
}

// A configuration whose top-level service, which wins over the root's, is the cloud's.
const CaseFile kCloudConfig{"config/tessocli.toml",
                            "service = \"cloud\"\n[default]\n  public_api_key = \"pubkey\"\n"
                            "  private_api_key = \"privkey\"\n  project_id = \"5e2211c17a3e5a48f5497de3\"\n"};

// None of these cases may send a request. Each exits 1 with its error, except the declined delete,
// which reads "n" from input and exits 0.
TEST(ManagerAgents, RefusalsSendNothing) {
  // The lower-case type, the missing argument, the missing --desc and the project id "p1" are all
  // refused before any request.
  const std::vector<Case> cases = {
      {"a type outside the list, lower case included", Corvane({"agents", "list", "monitoring"}), {}, {}, "", 1,
       "Error: invalid argument \"monitoring\" for \"tessocli corvane agents list\"\n\n"
       "Did you mean this?\n\tMONITORING\n\n"},
      {"list needs one type", Corvane({"agents", "list"}), {}, {}, "", 1,
       "Error: \"tessocli corvane agents list\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli corvane agents list <AUTOMATION|MONITORING|BACKUP> [flags]\n"},
      {"upgrade takes no argument", Corvane({"agents", "upgrade", "now"}), {}, {}, "", 1,
       "Error: \"tessocli corvane agents upgrade\" accepts no arguments\n\n"
       "Usage:  tessocli corvane agents upgrade [flags]\n"},
      {"create needs --desc", Corvane({"agents", "apiKeys", "create"}), {}, {}, "", 1,
       "Error: required flag(s) \"desc\" not set\n"},
      {"malformed project", Corvane({"agents", "versions", "list", "--projectId", "p1"}), {}, {}, "", 1,
       "Error: the provided value 'p1' is not a valid Id\n"},
      {"declined delete", Corvane({"agents", "apiKeys", "delete", "k1"}), {}, {},
       "? Are you sure you want to delete: k1 (y/N) \nAPI Key not deleted\n", 0, "", "n\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
  // Runs with the cloud configuration file, whose service setting makes apiKeys list fail with
  // "unsupported service" before any request.
  RunCase({"a service without agents", Corvane({"agents", "apiKeys", "list"}), {}, {}, "", 1,
           "Error: unsupported service: cloud\n"},
          kProject, {kCloudConfig});
}

}  // namespace
}  // namespace tessocli::clitest
