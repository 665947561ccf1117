// The iam teams commands (an organisation's teams and their members, a
// project's teams and users, an organisation's users) as the built program
// against the digest-demanding fake.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace teams_e2e {

// A valid organisation ID; the case using "nope" shows a malformed one is refused before any
// request.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
constexpr const char* kUser1 = "aaaaaaaaaaaaaaaaaaaaaaa1";
constexpr const char* kUser2 = "aaaaaaaaaaaaaaaaaaaaaaa2";
const std::string kOrgFlag = std::string("--orgId=") + kOrg;
// With the default service, organisation team paths sit under /api/cirra/v1.0.
const std::string kTeams = std::string("/api/cirra/v1.0/orgs/") + kOrg + "/teams";
// The project path is built on kProject, the same project that Check hands to RunCase.
const std::string kProjectPath = std::string("/api/cirra/v1.0/groups/") + kProject;
// One reply shared by list, describe and create; each of them prints it as kTeamTable, or through
// the create template.
const std::string kTeamJSON = R"({"id":"t1","name":"Ops","usernames":["a@x"]})";
const std::string kTeamTable = "ID    NAME\nt1    Ops\n";
// kUsers is a bare array; kUsersPage wraps it in a page object with links and totalCount.
const std::string kUsers =
    std::string(R"([{"id":")") + kUser1 + R"(","firstName":"Ada","lastName":"L","username":"ada","emailAddress":"ada@x"}])";
const std::string kUsersPage = R"({"links":[],"results":)" + kUsers + R"(,"totalCount":1})";

// An empty profile keeps the default service, whose paths use /api/cirra/v1.0; the
// management-server case passes a profile that sets the service instead.
void Check(const Case& c, const std::string& profile = "") { RunCase(c, kProject, {}, profile); }
// Puts "iam" in front of the arguments, so each case lists only the command below it.
std::vector<std::string> Iam(std::vector<std::string> args) { return Under("iam", std::move(args)); }

TEST(IamTeams, OrganisationTeamsAndTheirMembers) {
  // Columns are padded to their widest cell plus three spaces: "ID" plus 25 spaces matches a
  // 24-character ID plus 3.
  const std::string userTable = std::string("ID                         FIRST NAME   LAST NAME   USERNAME   EMAIL\n") +
                                kUser1 + "   Ada          L           ada        ada@x\n";
  // Each case lists, in order: a name, the arguments, the replies the fake gives (method, path,
  // status, body), the requests it must receive (method, path, body) and the expected output. When
  // present, the exit code, the error text and the input follow.
  const std::vector<Case> cases = {
      {"list is a plain list", Iam({"teams", "list", kOrgFlag, "--page", "2", "--limit", "5"}),
       {{"GET", kTeams, {200, R"({"results":[)" + kTeamJSON + R"(],"totalCount":1})"}}},
       {{"GET", kTeams + "?itemsPerPage=5&pageNum=2", ""}}, kTeamTable},
      {"describe by name", Iam({"teams", "get", kOrgFlag, "--name", "Ops"}),
       {{"GET", kTeams + "/byName/Ops", {200, kTeamJSON}}}, {{"GET", kTeams + "/byName/Ops", ""}}, kTeamTable},
      {"describe by id", Iam({"team", "describe", kOrgFlag, "--id", "t1"}),
       {{"GET", kTeams + "/t1", {200, kTeamJSON}}}, {{"GET", kTeams + "/t1", ""}}, kTeamTable},
      {"describe needs exactly one of id and name", Iam({"teams", "describe", kOrgFlag, "--id", "t1", "--name", "Ops"}),
       {}, {}, "", 1, "Error: cannot supply both 'id' and 'name'\n"},
      {"describe without either", Iam({"teams", "describe", kOrgFlag}), {}, {}, "", 1,
       "Error: must supply one of 'id' or 'name'\n"},
      {"create sends the name and the usernames in order", Iam({"teams", "create", "Ops", kOrgFlag, "--username",
                                                                "a@x,b@x"}),
       {{"POST", kTeams, {201, kTeamJSON}}}, {{"POST", kTeams, R"({"name":"Ops","usernames":["a@x","b@x"]})" "\n"}},
       "Team 'Ops' created.\n"},
      {"create needs usernames", Iam({"teams", "create", "Ops", kOrgFlag}), {}, {}, "", 1,
       "Error: required flag(s) \"username\" not set\n"},
      {"a bad organisation is refused before any request", Iam({"teams", "list", "--orgId", "nope"}), {}, {}, "", 1,
       "Error: the provided value 'nope' is not a valid Id\n"},
      {"delete answered no sends nothing", Iam({"teams", "delete", "t1", kOrgFlag}), {}, {},
       "? Are you sure you want to delete: t1 (y/N) \nTeam not deleted\n", 0, "", "n\n"},
      {"delete with force", Iam({"teams", "rm", "t1", kOrgFlag, "--force"}),
       {{"DELETE", kTeams + "/t1", {204, ""}}}, {{"DELETE", kTeams + "/t1", ""}}, "Team 't1' deleted\n"},
      {"members list", Iam({"teams", "users", "list", kOrgFlag, "--teamId", "t1"}),
       {{"GET", kTeams + "/t1/users", {200, kUsersPage}}}, {{"GET", kTeams + "/t1/users", ""}}, userTable},
      {"members add sends every user in order", Iam({"teams", "users", "add", kUser1, kUser2, kOrgFlag,
                                                     "--teamId", "t1"}),
       {{"POST", kTeams + "/t1/users", {200, kUsersPage}}},
       {{"POST", kTeams + "/t1/users",
         std::string(R"([{"id":")") + kUser1 + R"("},{"id":")" + kUser2 + R"("}])" + "\n"}},
       "User(s) added to the team.\n"},
      {"members add refuses a malformed user", Iam({"teams", "users", "add", "abc", kOrgFlag, "--teamId", "t1"}), {},
       {}, "", 1, "Error: the provided value 'abc' is not a valid Id\n"},
      {"members delete", Iam({"teams", "users", "rm", kUser1, kOrgFlag, "--teamId", "t1", "--force"}),
       {{"DELETE", kTeams + "/t1/users/" + kUser1, {204, ""}}}, {{"DELETE", kTeams + "/t1/users/" + kUser1, ""}},
       std::string("User '") + kUser1 + "' deleted from the team\n"},
  };
  for (const auto& c : cases) Check(c);
}

TEST(IamProjectTeams, AssignmentsAndRoles) {
  // One team, t1, with one role, used as the reply to list, add and update alike.
  const std::string assigned = R"({"links":[],"results":[{"links":[],"roleNames":["GROUP_OWNER"],"teamId":"t1"}],"totalCount":1})";
  const std::vector<Case> cases = {
      {"list", Iam({"projects", "teams", "list"}), {{"GET", kProjectPath + "/teams", {200, assigned}}},
       {{"GET", kProjectPath + "/teams", ""}}, "ID\nt1\n"},
      {"add sends one team with its roles", Iam({"projects", "teams", "add", "t1", "--role", "R1,R2"}),
       {{"POST", kProjectPath + "/teams", {201, assigned}}},
       {{"POST", kProjectPath + "/teams", R"([{"teamId":"t1","roleNames":["R1","R2"]}])" "\n"}},
       "Team added to the project.\n"},
      {"update by its alias", Iam({"projects", "teams", "updates", "t1", "--role", "R1"}),
       {{"PATCH", kProjectPath + "/teams/t1", {200, assigned}}},
       {{"PATCH", kProjectPath + "/teams/t1", R"({"roleNames":["R1"]})" "\n"}}, "Team's roles updated.\n"},
      {"add needs a role", Iam({"projects", "teams", "add", "t1"}), {}, {}, "", 1,
       "Error: required flag(s) \"role\" not set\n"},
      {"delete with force", Iam({"projects", "teams", "rm", "t1", "--force"}),
       {{"DELETE", kProjectPath + "/teams/t1", {204, ""}}}, {{"DELETE", kProjectPath + "/teams/t1", ""}},
       "Team 't1' deleted\n"},
      {"project users are a plain list", Iam({"projects", "users", "list", "-o", "json"}),
       {{"GET", kProjectPath + "/users", {200, kUsersPage}}}, {{"GET", kProjectPath + "/users", ""}},
       std::string("[\n  {\n    \"emailAddress\": \"ada@x\",\n    \"firstName\": \"Ada\",\n    \"id\": \"") + kUser1 +
           "\",\n    \"lastName\": \"L\",\n    \"roles\": null,\n    \"username\": \"ada\",\n"
           "    \"mobileNumber\": \"\",\n    \"password\": \"\",\n    \"country\": \"\"\n  }\n]\n"},
      {"project user delete answered no", Iam({"projects", "users", "delete", kUser1}), {}, {},
       std::string("? Are you sure you want to delete: ") + kUser1 + " (y/N) \nUser not deleted\n", 0, "", "n\n"},
      {"project user delete", Iam({"projects", "users", "rm", kUser1, "--force"}),
       {{"DELETE", kProjectPath + "/users/" + kUser1, {204, ""}}}, {{"DELETE", kProjectPath + "/users/" + kUser1, ""}},
       std::string("User '") + kUser1 + "' deleted from the project\n"},
      {"organisation users are a page", Iam({"organizations", "users", "list", kOrgFlag, "--limit", "2"}),
       {{"GET", std::string("/api/cirra/v1.0/orgs/") + kOrg + "/users", {200, kUsersPage}}},
       {{"GET", std::string("/api/cirra/v1.0/orgs/") + kOrg + "/users?itemsPerPage=2", ""}},
       std::string("ID                         FIRST NAME   LAST NAME   USERNAME\n") + kUser1 +
           "   Ada          L           ada\n"},
  };
  for (const auto& c : cases) Check(c);

  // With the service set to ambrel by the profile, the same list goes to /api/public/v1.0 and
  // still carries no paging query.
  Check({"a management server lists the project's teams without paging", Iam({"projects", "teams", "list"}),
         {{"GET", std::string("/api/public/v1.0/groups/") + kProject + "/teams", {200, assigned}}},
         {{"GET", std::string("/api/public/v1.0/groups/") + kProject + "/teams", ""}}, "ID\nt1\n"},
        "  service = \"ambrel\"\n");
}

}  // namespace teams_e2e
}  // namespace tessocli::clitest
