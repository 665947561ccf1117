// Answers that hold no record, across the command families: where the client
// reads a JSON null (or an empty body) as no record or no list, every output
// form prints an absent value: null as JSON, and the template run on nothing
// (a table's heading alone, "<no value>" for a field); never an empty record
// or a record of zero values.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace absent_answers {

// The organisation id goes both into the --orgId flag and into the invitations path the fake
// answers.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
// Paths of the cirra commands live under /api/cirra/v1.0, and those of corvane and ambrel under
// /api/public/v1.0. Every expected path below is built from these two roots.
const std::string kCloudGroup = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kManagerGroup = std::string("/api/public/v1.0/groups/") + kProject;
// The access-log endpoints chosen by --clusterName c and --hostname h; the flag value is the last
// path segment.
const std::string kByCluster = kCloudGroup + "/dbAccessHistory/clusters/c";
const std::string kByHost = kCloudGroup + "/dbAccessHistory/processes/h";
const std::string kCustomDNS = kCloudGroup + "/awsCustomDNS";
// The matcher field names are not under a project, so they have their own paths per service.
const std::string kCloudFields = "/api/cirra/v1.0/alertConfigs/matchers/fieldNames";
const std::string kManagerFields = "/api/public/v1.0/alertConfigs/matchers/fieldNames";
// This is the whole table output when there are no rows, including the space before the newline.
const std::string kAccessLogsHeading = "HOSTNAME   CLUSTER NAME   AUTH RESULT   LOG LINE \n";

// One GET answered with body, printed as out.
Case Get(std::string name, std::vector<std::string> args, const std::string& path, std::string body,
         std::string out) {
  // Builds a Case whose single route answers GET path with 200 and body, and which expects exactly
  // one GET of path with an empty request body. The remaining Case fields keep their defaults.
  return {std::move(name), std::move(args), {{"GET", path, {200, std::move(body)}}}, {{"GET", path, ""}},
          std::move(out)};
}

// The empty json-path and empty go-template forms both print "<nil>", whereas a record "{}" is
// still printed. An empty body is not handled alike across commands: for ambrel field names and
// for agent API keys it gives "[]", while custom DNS shows "<no value>" in its table. For database
// users, a null page and a page whose results are null both print null.
TEST(AbsentAnswers, PrintAsNothingInEveryForm) {
  // The PATCH case is written out in full because its expected request carries a JSON body.
  const std::vector<Case> cases = {
      Get("access logs by cluster, null, as json",
          Under("cirra", {"accessLogs", "list", "--clusterName", "c", "-o", "json"}), kByCluster, "null", "null\n"),
      Get("access logs by host, empty body, as json",
          Under("cirra", {"accessLogs", "list", "--hostname", "h", "-o", "json"}), kByHost, "", "null\n"),
      Get("access logs, null, as the table", Under("cirra", {"accessLogs", "list", "--clusterName", "c"}), kByCluster,
          "null", kAccessLogsHeading),
      Get("access logs, null, through a template",
          Under("cirra", {"accessLogs", "list", "--clusterName", "c", "-o", "go-template={{.AccessLogs}}|{{.}}"}),
          kByCluster, "null", "<no value>|<no value>"),
      Get("access logs, null, through json-path",
          Under("cirra", {"accessLogs", "list", "--clusterName", "c", "-o", "json-path=$"}), kByCluster, "null",
          "<nil>\n"),
      Get("access logs, null, in the default text form",
          Under("cirra", {"accessLogs", "list", "--clusterName", "c", "-o", "go-template="}), kByCluster, "null",
          "<nil>\n"),
      Get("access logs, an empty record is still a record",
          Under("cirra", {"accessLogs", "list", "--clusterName", "c", "-o", "json"}), kByCluster, "{}", "{}\n"),
      Get("custom DNS, null, as json", Under("cirra", {"customDns", "aws", "describe", "-o", "json"}), kCustomDNS,
          "null", "null\n"),
      Get("custom DNS, empty body, as the table", Under("cirra", {"customDns", "aws", "describe"}), kCustomDNS, "",
          "ENABLED\n<no value>\n"),
      Get("custom DNS, a setting, as the table", Under("cirra", {"customDns", "aws", "describe"}), kCustomDNS,
          R"({"enabled":false})", "ENABLED\nfalse\n"),
      {"custom DNS enabled, null, as json", Under("cirra", {"customDns", "aws", "enable", "-o", "json"}),
       {{"PATCH", kCustomDNS, {200, "null"}}}, {{"PATCH", kCustomDNS, "{\"enabled\":true}\n"}}, "null\n"},
      Get("cloud matcher fields, null", Under("cirra", {"alerts", "settings", "fields", "type", "-o", "json"}),
          kCloudFields, "null", "null\n"),
      Get("manager matcher fields, null", Under("corvane", {"alerts", "settings", "fields", "type", "-o", "json"}),
          kManagerFields, "null", "null\n"),
      Get("manager matcher fields, empty body, is an empty list",
          Under("ambrel", {"alerts", "settings", "fields", "type", "-o", "json"}), kManagerFields, "", "[]\n"),
      Get("agent API keys, null", Under("corvane", {"agents", "apiKeys", "list", "-o", "json"}),
          kManagerGroup + "/agentapikeys", "null", "null\n"),
      Get("agent API keys, empty body, is an empty list", Under("corvane", {"agents", "apiKeys", "list", "-o", "json"}),
          kManagerGroup + "/agentapikeys", "", "[]\n"),
      Get("invitations, null",
          {"iam", "organizations", "invitations", "list", std::string("--orgId=") + kOrg, "-o", "json"},
          std::string("/api/cirra/v1.0/orgs/") + kOrg + "/invites", "null", "null\n"),
      Get("custom roles, null", Under("cirra", {"customDbRoles", "list", "-o", "json"}),
          kCloudGroup + "/customDBRoles/roles", "null", "null\n"),
      Get("private endpoints, null", Under("cirra", {"privateEndpoints", "aws", "list", "-o", "json"}),
          kCloudGroup + "/privateEndpoint/AWS/endpointService", "null", "null\n"),
      Get("database users, a null page has no results", Under("cirra", {"dbusers", "list", "-o", "json"}),
          kCloudGroup + "/databaseUsers", "null", "null\n"),
      Get("database users, a page of null results", Under("cirra", {"dbusers", "list", "-o", "json"}),
          kCloudGroup + "/databaseUsers", R"({"results":null})", "null\n"),
  };
  // RunCase gives the profile the project kProject, so the project-scoped paths above match.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace absent_answers
}  // namespace tessocli::clitest
