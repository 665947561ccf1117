// The cirra customDbRoles commands run as the built program against the
// digest-demanding fake: their requests, tables and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Runs the cirra customDbRoles commands through RunCase against a fake service, one table of cases
// per test. Each case names its arguments, the routes the fake answers, the requests it must
// receive and the text the program must print. The first test checks the body each command builds.
// The second checks that missing privileges, and a config that sets the service to corvane, end
// with exit code 1 before any request.
constexpr const char* kRolesProject = "5e2211c17a3e5a48f5497de5";
const std::string kRoles = std::string("/api/cirra/v1.0/groups/") + kRolesProject + "/customDBRoles/roles";
const std::string kStoredRole =
    R"({"roleName":"r1","actions":[{"action":"INSERT","resources":[{"db":"db2"}]},)"
    R"({"action":"FIND","resources":[{"db":"db3","collection":"c3"},{"cluster":true}]}],)"
    R"("inheritedRoles":[{"db":"admin","role":"old"}]})";

// Prepends the command path, so Roles({"ls"}) gives cirra customDbRoles ls; args[2] is then always
// the subcommand name.
std::vector<std::string> Roles(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "customDbRoles"});
  return args;
}

TEST(CirraCustomDBRoles, CommandsSendTheirRequestAndPrintTheirText) {
  const Route stored{"GET", kRoles + "/r1", {200, kStoredRole}};
  const Route updated{"PATCH", kRoles + "/r1", {200, kStoredRole}};
  const std::vector<Case> cases = {
      {"create joins privileges of one action", Roles({"create", "r1", "--privilege", "FIND@sales.orders,FIND@sales"}),
       {{"POST", kRoles, {201, kStoredRole}}},
       {{"POST", kRoles,
         R"({"actions":[{"action":"FIND","resources":[{"db":"sales"},{"collection":"orders","db":"sales"}]}],)"
         R"("inheritedRoles":[],"roleName":"r1"})" "\n"}},
       "Custom database role 'r1' successfully created.\n"},
      {"update without --inheritedRole keeps the inherited roles", Roles({"update", "r1", "--privilege", "INSERT"}),
       {updated}, {{"PATCH", kRoles + "/r1", R"({"actions":[{"action":"INSERT","resources":[{"cluster":true}]}]})" "\n"}},
       "Custom database role 'r1' successfully updated.\n"},
      {"update --append merges with the stored role",
       Roles({"update", "r1", "--append", "--privilege", "INSERT@db1", "--inheritedRole", "read@x"}), {stored, updated},
       {{"GET", kRoles + "/r1", ""},
        {"PATCH", kRoles + "/r1",
         R"({"actions":[{"action":"INSERT","resources":[{"db":"db1"},{"db":"db2"}]},)"
         R"({"action":"FIND","resources":[{"collection":"c3","db":"db3"},{"cluster":true}]}],)"
         R"("inheritedRoles":[{"db":"x","role":"read"},{"db":"admin","role":"old"}]})" "\n"}},
       "Custom database role 'r1' successfully updated.\n"},
      {"describe prints a line per resource", Roles({"describe", "r1"}), {stored}, {{"GET", kRoles + "/r1", ""}},
       "NAME   ACTION   DB    COLLECTION        CLUSTER \n"
       "r1     INSERT   db2   ALL COLLECTIONS   N/A   \n"
       "r1     FIND     db3   c3                N/A   \n"
       "r1     FIND     N/A   N/A               true\n"},
      {"list by json path", Roles({"ls", "-o", "json-path=$[*].roleName"}), {{"GET", kRoles, {200, "[" + kStoredRole + "]"}}},
       {{"GET", kRoles, ""}}, "[r1]\n"},
      {"delete answered no sends nothing", Roles({"delete", "r1"}), {}, {},
       "? Are you sure you want to delete: r1 (y/N) \nCustom database role not deleted\n", 0, "", "n\n"},
      {"delete with force", Roles({"rm", "r1", "--force"}), {{"DELETE", kRoles + "/r1", {204, ""}}},
       {{"DELETE", kRoles + "/r1", ""}}, "Custom database role 'r1' deleted\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kRolesProject);
}

TEST(CirraCustomDBRoles, BadArgumentsAndOtherServicesSendNothing) {
  const std::vector<Case> cases = {
      {"create without privileges", Roles({"create", "r1"}), {}, {}, "", 1,
       "Error: you must provide either actions or inherited roles\n"},
      {"update without privileges", Roles({"update", "r1", "--append"}), {}, {}, "", 1,
       "Error: you must provide either actions or inherited roles\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kRolesProject);
  // Each of these would otherwise send a request; the config text sets the service, and the empty
  // request list shows that nothing reached the fake.
  for (const auto& args : {Roles({"list"}), Roles({"describe", "r1"}), Roles({"create", "r1", "--privilege", "FIND"})}) {
    clitest::RunCase({"corvane: " + args[2], args, {}, {}, "", 1, "Error: unsupported service: corvane\n"}, kRolesProject,
                     {}, "  service = \"corvane\"\n");
  }
}

}  // namespace
}  // namespace tessocli::clitest
