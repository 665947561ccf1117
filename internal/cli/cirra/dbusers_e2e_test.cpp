// The cirra dbusers and dbusers certs commands run as the built program
// against the digest-demanding fake: their requests, texts and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The project handed to every RunCase. It also forms the groups segment of each expected path and
// the groupId that create and update bodies carry.
constexpr const char* kUsersProject = "5e2211c17a3e5a48f5497de4";
// The collection path of the project's users. Single-user requests append the authentication
// database and the name, as in kUsers + "/admin/u1"; certificate requests append only the name and
// "/certs".
const std::string kUsers = std::string("/api/cirra/v1.0/groups/") + kUsersProject + "/databaseUsers";
// The groupId member with its trailing comma, spliced into expected bodies: after the three
// authentication types on create, and right after the opening brace on update.
const std::string kUsersGroup = std::string(R"("groupId":")") + kUsersProject + R"(",)";
// The one user the fake answers with for list, describe, create and update. Its single role r1 is
// what the go-template describe case prints.
const std::string kUser = R"({"databaseName":"admin","username":"u1","roles":[{"roleName":"r1","databaseName":"admin"}]})";

// Prepends the command path, so Users({"ls"}) becomes {"cirra", "dbusers", "ls"}. This puts the
// subcommand at args[2], which the corvane loop below uses in its case names.
std::vector<std::string> Users(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "dbusers"});
  return args;
}

// Each case gives a name, the arguments, the routes the fake answers, the requests it must receive
// and the expected standard output. Some cases add an exit code, an error text and standard input,
// as the piped password "secret\n" and the delete answer "n\n" show.
TEST(CirraDBUsers, CommandsSendTheirRequestAndPrintTheirText) {
  // In create, roles from --role come before the built-in role given as argument, and a bare role
  // name lands in admin. --scope c1:data_lake becomes a DATA_LAKE scope, while a bare c1 on update
  // becomes CLUSTER. Without -p the password is read from standard input. An X.509 user moves to
  // $external and sends no password, whereas an LDAP group stays in admin. Update addresses the
  // argument u1 even when -u names another user, and leaves out whichever of scopes and roles was
  // not given.
  const std::vector<Case> cases = {
      {"list with paging", Users({"list", "--page", "2", "--limit", "5"}),
       {{"GET", kUsers, {200, R"({"results":[)" + kUser + R"(,{"username":"x","databaseName":"$external"}],"totalCount":2})"}}},
       {{"GET", kUsers + "?itemsPerPage=5&pageNum=2", ""}},
       "USERNAME   DATABASE\nu1         admin\nx          $external\n"},
      {"list by json path", Users({"ls", "-o", "json-path=$[*].username"}),
       {{"GET", kUsers, {200, R"({"results":[)" + kUser + "]}"}}}, {{"GET", kUsers, ""}}, "[u1]\n"},
      {"describe in $external", Users({"describe", "CN=u1", "--authDB", "$external"}),
       {{"GET", kUsers + "/$external/CN=u1", {200, kUser}}}, {{"GET", kUsers + "/$external/CN=u1", ""}},
       "USERNAME   DATABASE\nu1         admin\n"},
      {"describe by template", Users({"get", "u1", "-o", "go-template={{range .Roles}}{{.RoleName}}{{end}}"}),
       {{"GET", kUsers + "/admin/u1", {200, kUser}}}, {{"GET", kUsers + "/admin/u1", ""}}, "r1"},
      {"create puts flag roles before argument roles", Users({"create", "readAnyDatabase", "--role", "clusterMonitor@admin", "-u", "u1", "-p", "pw"}),
       {{"POST", kUsers, {201, kUser}}},
       {{"POST", kUsers,
         R"({"databaseName":"admin","ldapAuthType":"NONE","x509Type":"NONE","awsIAMType":"NONE",)" + kUsersGroup +
             R"("roles":[{"roleName":"clusterMonitor","databaseName":"admin"},{"roleName":"readAnyDatabase","databaseName":"admin"}],)"
             R"("scopes":[],"password":"pw","username":"u1"})" "\n"}},
       "Database user 'u1' successfully created.\n"},
      {"create reads a piped password", Users({"create", "--role", "r1", "-u", "u1", "--scope", "c1:data_lake"}),
       {{"POST", kUsers, {201, kUser}}},
       {{"POST", kUsers,
         R"({"databaseName":"admin","ldapAuthType":"NONE","x509Type":"NONE","awsIAMType":"NONE",)" + kUsersGroup +
             R"("roles":[{"roleName":"r1","databaseName":"admin"}],"scopes":[{"name":"c1","type":"DATA_LAKE"}],)"
             R"("password":"secret","username":"u1"})" "\n"}},
       "Database user 'u1' successfully created.\n", 0, "", "secret\n"},
      {"create of an X.509 user asks nothing", Users({"create", "--role", "r1", "-u", "u1", "--x509Type", "MANAGED"}),
       {{"POST", kUsers, {201, kUser}}},
       {{"POST", kUsers,
         R"({"databaseName":"$external","ldapAuthType":"NONE","x509Type":"MANAGED","awsIAMType":"NONE",)" + kUsersGroup +
             R"("roles":[{"roleName":"r1","databaseName":"admin"}],"scopes":[],"username":"u1"})" "\n"}},
       "Database user 'u1' successfully created.\n"},
      {"create of an LDAP group stays in admin", Users({"create", "--role", "r1", "-u", "g", "--ldapType", "GROUP"}),
       {{"POST", kUsers, {201, kUser}}},
       {{"POST", kUsers,
         R"({"databaseName":"admin","ldapAuthType":"GROUP","x509Type":"NONE","awsIAMType":"NONE",)" + kUsersGroup +
             R"("roles":[{"roleName":"r1","databaseName":"admin"}],"scopes":[],"username":"g"})" "\n"}},
       "Database user 'u1' successfully created.\n"},
      {"update without --scope keeps the scopes", Users({"update", "u1", "-u", "other", "--role", "r2"}),
       {{"PATCH", kUsers + "/admin/u1", {200, kUser}}},
       {{"PATCH", kUsers + "/admin/u1",
         "{" + kUsersGroup + R"("roles":[{"roleName":"r2","databaseName":"admin"}],"username":"u1"})" "\n"}},
       "Successfully updated database user 'u1'.\n"},
      {"update with --scope alone sends no roles", Users({"update", "u1", "--scope", "c1"}),
       {{"PATCH", kUsers + "/admin/u1", {200, kUser}}},
       {{"PATCH", kUsers + "/admin/u1", "{" + kUsersGroup + R"("scopes":[{"name":"c1","type":"CLUSTER"}],"username":"u1"})" "\n"}},
       "Successfully updated database user 'u1'.\n"},
      {"delete with force", Users({"rm", "u1", "--force", "--authDB", "$external"}),
       {{"DELETE", kUsers + "/$external/u1", {204, ""}}}, {{"DELETE", kUsers + "/$external/u1", ""}}, "DB user 'u1' deleted\n"},
      {"delete answered no sends nothing", Users({"delete", "u1"}), {}, {},
       "? Are you sure you want to delete: u1 (y/N) \nDB user not deleted\n", 0, "", "n\n"},
      {"certs list", Users({"certs", "list", "u1"}),
       {{"GET", kUsers + "/u1/certs", {200, R"({"results":[{"_id":7,"username":"u1","subject":"CN=u1","createdAt":"2026-01-02"}]})"}}},
       {{"GET", kUsers + "/u1/certs", ""}},
       "ID    USERNAME   SUBJECT   CREATED AT\n7     u1         CN=u1     2026-01-02\n"},
      {"certs create prints the certificate text", Users({"certs", "create", "--username", "u1"}),
       {{"POST", kUsers + "/u1/certs", {201, "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n", "text/plain"}}},
       {{"POST", kUsers + "/u1/certs", "{\"monthsUntilExpiration\":3}\n"}},
       "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n\n"},
      {"certs create as json", Users({"certs", "create", "--username", "u1", "--monthsUntilExpiration", "12", "-o", "json"}),
       {{"POST", kUsers + "/u1/certs", {201, "PEM", "text/plain"}}},
       {{"POST", kUsers + "/u1/certs", "{\"monthsUntilExpiration\":12}\n"}},
       "{\n  \"username\": \"u1\",\n  \"monthsUntilExpiration\": 12,\n  \"certificate\": \"PEM\"\n}\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kUsersProject);
}

// Each refusal happens before any request: no route, no request, exit code 1 and an error text.
TEST(CirraDBUsers, BadArgumentsAndOtherServicesSendNothing) {
  // The create argument is checked against the built-in roles first, even where the flags would
  // also break the rule against combining $external with a password. Only one $external type may
  // be set. The type values and authDB are matched case-sensitively against fixed lists. certs
  // list needs its username argument, and --monthsUntilExpiration 0 counts as unset, although
  // create sends 3 when the flag is absent.
  const std::vector<Case> cases = {
      {"no role", Users({"create", "-u", "u1", "-p", "pw"}), {}, {}, "", 1, "Error: missing role for the user\n"},
      {"argument outside the built-in roles", Users({"create", "r", "-u", "u1", "-p", "pw", "--x509Type", "MANAGED"}), {}, {}, "", 1,
       "Error: invalid argument \"r\" for \"tessocli cirra dbusers create\"\n\nDid you mean this?\n\treadWriteAnyDatabase\n\treadAnyDatabase\n\n"},
      {"external type and password", Users({"create", "--role", "r", "-u", "u1", "-p", "pw", "--x509Type", "MANAGED"}), {}, {}, "", 1,
       "Error: can't supply both $external authentication and password\n"},
      {"two external types", Users({"create", "--role", "r", "-u", "u1", "--x509Type", "MANAGED", "--ldapType", "USER"}), {}, {},
       "", 1, "Error: can't supply more than one $external type\n"},
      {"lower-case type", Users({"create", "--role", "r", "-u", "u1", "--x509Type", "managed"}), {}, {}, "", 1,
       "Error: invalid value for \"x509Type\", allowed values: \"NONE\", \"MANAGED\", \"CUSTOMER\"\n"},
      {"describe in another database", Users({"describe", "u1", "--authDB", "local"}), {}, {}, "", 1,
       "Error: invalid value for \"authDB\", allowed values: \"admin\", \"$external\"\n"},
      {"certs of no user", Users({"certs", "list"}), {}, {}, "", 1,
       "Error: \"tessocli cirra dbusers certs list\" requires 1 argument, received 0\n\nUsage:  tessocli cirra dbusers certs list <username> [flags]\n"},
      {"certs with 0 months", Users({"certs", "create", "--username", "u1", "--monthsUntilExpiration", "0"}), {}, {}, "", 1,
       "Error: monthsUntilExpiration is invalid because must be set\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kUsersProject);
  // Each of these reading and updating commands runs under a profile whose service is corvane.
  for (const auto& args : {Users({"list"}), Users({"describe", "u1"}), Users({"update", "u1", "--role", "r"}),
                           Users({"certs", "list", "u1"})}) {
    // The last argument is the profile text that sets the service; the command must fail with exit
    // code 1 and send nothing.
    clitest::RunCase({"corvane: " + args[2], args, {}, {}, "", 1, "Error: unsupported service: corvane\n"}, kUsersProject, {},
            "  service = \"corvane\"\n");
  }
}

}  // namespace
}  // namespace tessocli::clitest
