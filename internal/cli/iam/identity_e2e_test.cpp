// The iam organisation and project commands run as the built program against
// the digest-demanding fake: their requests, their tables, and how they fail.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace identity_e2e {

// A 24-hex-digit organisation ID that appears in request paths and in the expected tables.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
// Profile lines passed as the profile text to Check to choose the service. An empty profile leaves
// the service to iam's cloud default.
const std::string kCorvane = "  service = \"corvane\"\n";
const std::string kAmbrel = "  service = \"ambrel\"\n";
// The cloud routes live under the cirra prefix, and the management-server routes live under the
// public prefix.
const std::string kCloudOrgs = "/api/cirra/v1.0/orgs";
const std::string kCloudGroups = "/api/cirra/v1.0/groups";
const std::string kPublicOrgs = "/api/public/v1.0/orgs";
const std::string kPublicGroups = "/api/public/v1.0/groups";

const std::string kOrgJSON = std::string(R"({"id":")") + kOrg + R"(","name":"Acme"})";
const std::string kOrgPage = std::string(R"({"links":[],"results":[)") + kOrgJSON + R"(],"totalCount":1})";
// In the expected table, the 24-character ID plus three spaces lines up with the header's NAME
// column.
const std::string kOrgTable = std::string("ID                         NAME\n") + kOrg + "   Acme\n";

// Runs one case with kProject as the project and an optional profile text. With no profile, every
// case here goes to the cloud routes.
void Check(const Case& c, const std::string& profile = "") { RunCase(c, kProject, {}, profile); }

// Prefixes "iam" to the given words.
std::vector<std::string> Iam(std::vector<std::string> args) { return Under("iam", std::move(args)); }

TEST(IamOrganizations, CommandsSendTheirRequestAndPrintTheirTable) {
  // Each case gives a name, the arguments, fake answers keyed by method and bare path, the
  // requests expected with query and body, and the expected stdout. Some cases also give an exit
  // code, stderr and stdin. The query keys in the expected requests come out in sorted order, e.g.
  // includeDeletedOrgs, itemsPerPage, name, pageNum.
  const std::vector<Case> cases = {
      {"list sends the include-deleted switch even when false", Iam({"organizations", "list"}),
       {{"GET", kCloudOrgs, {200, kOrgPage}}}, {{"GET", kCloudOrgs + "?includeDeletedOrgs=false", ""}}, kOrgTable},
      {"list with a filter and paging", Iam({"orgs", "ls", "--includeDeleted", "--name", "Acme", "--page", "2",
                                             "--limit", "5"}),
       {{"GET", kCloudOrgs, {200, kOrgPage}}},
       {{"GET", kCloudOrgs + "?includeDeletedOrgs=true&itemsPerPage=5&name=Acme&pageNum=2", ""}}, kOrgTable},
      {"describe passes the argument unchecked", Iam({"org", "show", "acme"}),
       {{"GET", kCloudOrgs + "/acme", {200, kOrgJSON}}}, {{"GET", kCloudOrgs + "/acme", ""}}, kOrgTable},
      {"describe as json", Iam({"organizations", "describe", kOrg, "-o", "json"}),
       {{"GET", kCloudOrgs + "/" + kOrg, {200, kOrgJSON}}}, {{"GET", kCloudOrgs + "/" + kOrg, ""}},
       std::string("{\n  \"id\": \"") + kOrg + "\",\n  \"name\": \"Acme\"\n}\n"},
      {"list through a json path", Iam({"organizations", "list", "-o", "json-path=$.results[0].name"}),
       {{"GET", kCloudOrgs, {200, kOrgPage}}}, {{"GET", kCloudOrgs + "?includeDeletedOrgs=false", ""}}, "Acme\n"},
      {"create is refused on the cloud service", Iam({"organizations", "create", "Acme"}), {}, {}, "", 1,
       "Error: unsupported service: cloud\n"},
      {"delete with force", Iam({"organizations", "rm", kOrg, "--force"}),
       {{"DELETE", kCloudOrgs + "/" + kOrg, {204, ""}}}, {{"DELETE", kCloudOrgs + "/" + kOrg, ""}},
       std::string("Organization '") + kOrg + "' deleted\n"},
      {"delete answered no sends nothing", Iam({"organizations", "delete", kOrg}), {}, {},
       std::string("? Are you sure you want to delete: ") + kOrg + " (y/N) \nOrganization not deleted\n", 0, "",
       "n\n"},
      {"describe needs its argument", Iam({"organizations", "describe"}), {}, {}, "", 1, "Error: \"tessocli iam organizations describe\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli iam organizations describe <ID> [flags]\n"},
  };
  // No profile is given, so these cases run against the cloud service.
  for (const auto& c : cases) Check(c);

  // With kCorvane, create posts to the public route, and its body carries only the name.
  Check({"create on a management server sends only the name", Iam({"organizations", "create", "Acme"}),
       {{"POST", kPublicOrgs, {201, kOrgJSON}}}, {{"POST", kPublicOrgs, "{\"name\":\"Acme\"}\n"}},
       std::string("Organization '") + kOrg + "' created.\n"},
      kCorvane);
}

TEST(IamProjects, CommandsRouteByServiceAndPrintTheirTable) {
  // The project carries agentApiKey, which only the management-server create below prints.
  const std::string project = std::string(R"({"id":")") + kProject + R"(","name":"p1","agentApiKey":"agent-key"})";
  const std::string page = std::string(R"({"results":[)") + project + R"(],"totalCount":1})";
  // The table takes only ID and NAME, whatever else the project holds.
  const std::string table = std::string("ID                         NAME\n") + kProject + "   p1\n";
  const std::string created = std::string("Project '") + kProject + "' created.\n";
  // Cloud cases: paging becomes query keys, --orgId is dropped from list, and
  // --govCloudRegionsOnly becomes regionUsageRestrictions in the body.
  const std::vector<Case> cloud = {
      {"list", Iam({"projects", "list", "--page", "2", "--limit", "10"}), {{"GET", kCloudGroups, {200, page}}},
       {{"GET", kCloudGroups + "?itemsPerPage=10&pageNum=2", ""}}, table},
      {"list on the cloud ignores the organisation", Iam({"projects", "ls", "--orgId", kOrg}),
       {{"GET", kCloudGroups, {200, page}}}, {{"GET", kCloudGroups, ""}}, table},
      {"list by template", Iam({"projects", "list", "-o", "go-template={{range .Results}}{{.Name}} has {{.ID}}{{end}}"}),
       {{"GET", kCloudGroups, {200, page}}}, {{"GET", kCloudGroups, ""}}, std::string("p1 has ") + kProject},
      {"describe by its alias", Iam({"project", "show", kProject}),
       {{"GET", kCloudGroups + "/" + kProject, {200, project}}}, {{"GET", kCloudGroups + "/" + kProject, ""}},
       table},
      {"create with government regions and an owner",
       Iam({"projects", "create", "p1", "--orgId", kOrg, "--govCloudRegionsOnly", "--ownerId", "u1"}),
       {{"POST", kCloudGroups, {201, project}}},
       {{"POST", kCloudGroups + "?projectOwnerId=u1",
         std::string(R"({"orgId":")") + kOrg + R"(","name":"p1","regionUsageRestrictions":"GOV_REGIONS_ONLY"})" +
             "\n"}},
       created},
      {"create without an organisation sends nothing", Iam({"projects", "create", "p1"}), {}, {}, "", 1,
       "Error: required flag(s) \"orgId\" not set\n"},
      {"delete answered no sends nothing", Iam({"projects", "delete", kProject}), {}, {},
       std::string("? Are you sure you want to delete: ") + kProject + " (y/N) \nProject not deleted\n", 0, "",
       "n\n"},
      {"delete with force", Iam({"projects", "rm", kProject, "--force"}),
       {{"DELETE", kCloudGroups + "/" + kProject, {204, ""}}}, {{"DELETE", kCloudGroups + "/" + kProject, ""}},
       std::string("Project '") + kProject + "' deleted\n"},
  };
  // Run without a profile, as for organisations.
  for (const auto& c : cloud) Check(c);

  // The kCorvane profile plus an org_id line, which the project list puts into its path.
  const std::string withOrg = kCorvane + "  org_id = \"" + kOrg + "\"\n";
  // Without --orgId, the profile's organisation picks the route /orgs/<id>/groups.
  Check({"corvane lists the profile organisation's projects", Iam({"projects", "list"}),
       {{"GET", kPublicOrgs + "/" + kOrg + "/groups", {200, page}}},
       {{"GET", kPublicOrgs + "/" + kOrg + "/groups", ""}}, table},
      withOrg);
  // Under kAmbrel, --orgId is ignored and the plain groups route is used.
  Check({"ambrel lists every project whatever the organisation", Iam({"projects", "list", "--orgId", kOrg}),
       {{"GET", kPublicGroups, {200, page}}}, {{"GET", kPublicGroups, ""}}, table},
      kAmbrel);
  // On this profile, the region flag adds nothing to the body, orgId comes from the profile, and
  // the created message is followed by the agent key line.
  Check({"a management server prints the agent key and gets no region restriction",
       Iam({"projects", "create", "p1", "--govCloudRegionsOnly"}), {{"POST", kPublicGroups, {201, project}}},
       {{"POST", kPublicGroups, std::string(R"({"name":"p1","orgId":")") + kOrg + R"("})" + "\n"}},
       created + "Agent API Key: 'agent-key'\n"},
      withOrg);
}

}  // namespace identity_e2e
}  // namespace tessocli::clitest
