// The cirra live-migration commands run as the built program against the
// digest-demanding fake: link-tokens, validations, migrations and cutover,
// with their questions, tables and failures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// RunCase uses this as the profile's project in every case; it appears in the migration paths and
// as the destination groupId in bodies and tables.
constexpr const char* kMigrationProject = "5e2211c17a3e5a48f5497de3";
const std::string kOrg = "6a1b2c3d4e5f6a7b8c9d0e1f";
// Link-tokens live under the organisation, not under a project.
const std::string kTokens = "/api/cirra/v1.0/orgs/" + kOrg + "/liveMigrations/linkTokens";
// Migrations and validations live under the project; validation requests add /validate to this
// path.
const std::string kMigrations = std::string("/api/cirra/v1.0/groups/") + kMigrationProject + "/liveMigrations";
// A canned validation reply whose groupId matches kMigrationProject, so its rendered row is
// kValidationTable.
const std::string kValidation =
    R"({"_id":"v1","groupId":"5e2211c17a3e5a48f5497de3","sourceGroupId":"sp","status":"PENDING"})";
// kValidationTemplate as rendered for kValidation: the tabs become space-padded columns, and like
// the template it has no final line break.
const std::string kValidationTable =
    "ID    PROJECT ID                 SOURCE PROJECT ID   STATUS\n"
    "v1    5e2211c17a3e5a48f5497de3   sp                  PENDING";
// A canned migration reply; the nested source and destination groupIds fill the SOURCE PROJECT ID
// and PROJECT ID columns of kMigrationTemplate.
const std::string kMigration =
    R"({"_id":"m1","source":{"clusterName":"src","groupId":"sp"},)"
    R"("destination":{"clusterName":"dst","groupId":"5e2211c17a3e5a48f5497de3"},"status":"SYNCING"})";
const std::string kMigrationTable =
    "ID    PROJECT ID                 SOURCE PROJECT ID   STATUS\n"
    "m1    5e2211c17a3e5a48f5497de3   sp                  SYNCING";

// Prepends the command path, so {"describe"} becomes cirra liveMigrations describe.
std::vector<std::string> Migrations(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "liveMigrations"});
  return args;
}

// validation create or create with the required flags and the organisation.
std::vector<std::string> NewMigration(std::vector<std::string> words, std::vector<std::string> extra) {
  // --migrationHost h1,h2 gives the two hosts that every MigrationBody expects.
  words.insert(words.end(), {"--orgId", kOrg, "--sourceClusterName", "src", "--sourceProjectId", "sp", "--clusterName",
                             "dst", "--migrationHost", "h1,h2"});
  // Case-specific flags follow the required ones.
  words.insert(words.end(), extra.begin(), extra.end());
  // The result starts with cirra and liveMigrations, so args[2] is the first subcommand word,
  // which the cloudgov cases use in their names.
  return Migrations(std::move(words));
}

// The request of NewMigration with the given source and drop choice.
std::string MigrationBody(const std::string& source, bool drop) {
  // Rebuilds the exact JSON sent: source, destination, migrationHosts and dropEnabled in that
  // order, then a trailing newline; the source argument supplies the credential and TLS fields in
  // their serialized order.
  return R"({"source":{"clusterName":"src","groupId":"sp",)" + source +
         R"(},"destination":{"clusterName":"dst","groupId":"5e2211c17a3e5a48f5497de3"},"migrationHosts":["h1","h2"],"dropEnabled":)" +
         (drop ? "true" : "false") + "}\n";
}

// The confirmation question as echoed to output, with N as the default.
const std::string kDropQuestion = "? Are you sure you want to drop the destination collections? (y/N) \n";

// From their use, each case lists the name, the arguments, the replies of the fake, the requests
// it must receive and the expected output, and may add the exit code, the expected error text and
// the piped input.
TEST(CirraLiveMigrations, CommandsSendTheirRequestAndPrintTheirText) {
  // Managed authentication sends neither username nor password, and ssl stays false.
  const std::string managed = R"("ssl":false,"managedAuthentication":true)";
  // In the drop case the piped " pw " line is sent as "pw", so the blanks around the password are
  // dropped; the CA case shows ssl true without --sourceSsl.
  const std::vector<Case> cases = {
      {"link create", Migrations({"link", "create", "--orgId", kOrg, "--accessListIp", "192.0.2.1,192.0.2.2"}),
       {{"POST", kTokens, {200, R"({"linkToken":"tok"})"}}},
       {{"POST", kTokens, R"({"accessListIps":["192.0.2.1","192.0.2.2"]})" "\n"}},
       "Link-token 'tok' successfully created.\n"},
      {"link create without addresses sends an empty list", Migrations({"link", "create", "--orgId", kOrg}),
       {{"POST", kTokens, {200, R"({"linkToken":"tok"})"}}}, {{"POST", kTokens, R"({"accessListIps":[]})" "\n"}},
       "Link-token 'tok' successfully created.\n"},
      {"link delete confirmed", Migrations({"link", "rm", "--orgId", kOrg}), {{"DELETE", kTokens, {204, ""}}},
       {{"DELETE", kTokens, ""}},
       "? Are you sure you want to delete: " + kOrg + " (y/N) \nLink-token " + kOrg + " successfully deleted\n", 0, "",
       "y\n"},
      {"link delete answered no sends nothing", Migrations({"link", "delete", "--orgId", kOrg}), {}, {},
       "? Are you sure you want to delete: " + kOrg + " (y/N) \nLink-token not deleted\n", 0, "", "n\n"},
      {"validation with managed authentication asks nothing",
       NewMigration({"validation", "create"}, {"--sourceManagedAuthentication"}),
       {{"POST", kMigrations + "/validate", {200, kValidation}}},
       {{"POST", kMigrations + "/validate", MigrationBody(managed, false)}}, kValidationTable},
      {"create reads the password from the pipe; a CA certificate turns TLS on",
       NewMigration({"create"}, {"-u", "admin", "--sourceCACertificatePath", "/etc/ca.pem"}),
       {{"POST", kMigrations, {200, kMigration}}},
       {{"POST", kMigrations,
         MigrationBody(R"("username":"admin","password":"s3cret","ssl":true,"caCertificatePath":"/etc/ca.pem","managedAuthentication":false)",
                       false)}},
       kMigrationTable, 0, "", "s3cret\n"},
      {"create with drop asks first, then the password",
       NewMigration({"create"}, {"--sourceUsername", "admin", "--drop"}), {{"POST", kMigrations, {200, kMigration}}},
       {{"POST", kMigrations,
         MigrationBody(R"("username":"admin","password":"pw","ssl":false,"managedAuthentication":false)", true)}},
       kDropQuestion + kMigrationTable, 0, "", "y\n pw \n"},
      {"describe", Migrations({"describe", "--liveMigrationId", "m1"}), {{"GET", kMigrations + "/m1", {200, kMigration}}},
       {{"GET", kMigrations + "/m1", ""}}, kMigrationTable},
      {"validation describe", Migrations({"validation", "get", "--validationId", "v1"}),
       {{"GET", kMigrations + "/validate/v1", {200, kValidation}}}, {{"GET", kMigrations + "/validate/v1", ""}},
       kValidationTable},
      {"cutover in the project of the flag", Migrations({"cutover", "--liveMigrationId", "m1", "--projectId", "6b1b2c3d4e5f6a7b8c9d0e1f"}),
       {{"PUT", "/api/cirra/v1.0/groups/6b1b2c3d4e5f6a7b8c9d0e1f/liveMigrations/m1/cutover", {200, R"({"_id":"v9"})"}}},
       {{"PUT", "/api/cirra/v1.0/groups/6b1b2c3d4e5f6a7b8c9d0e1f/liveMigrations/m1/cutover", ""}},
       "Cutover process 'v9' successfully started.\n"},
      {"validation describe by json path", Migrations({"validation", "describe", "--validationId", "v1", "-o", "json-path=$.status"}),
       {{"GET", kMigrations + "/validate/v1", {200, kValidation}}}, {{"GET", kMigrations + "/validate/v1", ""}},
       "PENDING\n"},
      {"validation describe by template", Migrations({"validation", "describe", "--validationId", "v1", "-o", "go-template={{.SourceGroupID}}"}),
       {{"GET", kMigrations + "/validate/v1", {200, kValidation}}}, {{"GET", kMigrations + "/validate/v1", ""}}, "sp"},
      {"validation describe as json", Migrations({"validation", "describe", "--validationId", "v1", "-o", "json"}),
       {{"GET", kMigrations + "/validate/v1", {200, R"({"_id":"v1","errorMessage":"no route"})"}}},
       {{"GET", kMigrations + "/validate/v1", ""}}, "{\n  \"_id\": \"v1\",\n  \"errorMessage\": \"no route\"\n}\n"},
  };
  // Each case runs with kMigrationProject as the profile's project.
  for (const Case& c : cases) clitest::RunCase(c, kMigrationProject);
}

// Each refusal expects exit code 1, an error message and no request at all.
TEST(CirraLiveMigrations, RefusalsSendNothing) {
  // The orgId case is reported alone although other required flags are missing too, so the
  // organisation check runs first; the later case reports the four remaining missing flags
  // together, in sorted order.
  const std::vector<Case> cases = {
      {"drop declined stops before the password", NewMigration({"create"}, {"-u", "admin", "--drop"}), {}, {},
       kDropQuestion, 1, "Error: user-aborted. Not dropping destination collections\n", "n\n"},
      {"an empty pipe gives no password", NewMigration({"create"}, {"-u", "admin"}), {}, {}, "", 1,
       "Error: unexpected end of input\n"},
      {"an empty line is no password", NewMigration({"validation", "create"}, {"-u", "admin"}), {}, {}, "", 1,
       "Error: unexpected newline\n", "\n"},
      {"a second word on the password line", NewMigration({"create"}, {"-u", "admin"}), {}, {}, "", 1,
       "Error: expected newline\n", "pass word\n"},
      {"a second word on the password line of a validation", NewMigration({"validation", "create"}, {"-u", "admin"}),
       {}, {}, "", 1, "Error: expected newline\n", "pass word\n"},
      {"managed authentication excludes a user", NewMigration({"create"}, {"--sourceManagedAuthentication", "-u", "admin"}),
       {}, {}, "", 1, "Error: --sourceManagedAuthentication and --sourceUsername are exclusive\n"},
      {"a user is needed without managed authentication", NewMigration({"create"}, {}), {}, {}, "", 1,
       "Error: Tessera Automation is not managing authentication, --sourceUsername must be set\n"},
      {"the organisation is needed although not sent",
       Migrations({"create", "--sourceManagedAuthentication", "--clusterName", "d"}), {}, {}, "", 1,
       "Error: required flag(s) \"orgId\" not set\n"},
      {"required flags after the checks", Migrations({"validation", "create", "--orgId", kOrg, "-u", "admin"}), {}, {},
       "", 1, "Error: required flag(s) \"clusterName\", \"migrationHost\", \"sourceClusterName\", \"sourceProjectId\" not set\n"},
      {"describe needs its identifier", Migrations({"describe"}), {}, {}, "", 1,
       "Error: required flag(s) \"liveMigrationId\" not set\n"},
      {"a malformed organisation", Migrations({"link", "create", "--orgId", "abc"}), {}, {}, "", 1,
       "Error: the provided value 'abc' is not a valid Id\n"},
  };
  // These are the argument and validation refusals; the loop below covers refusals by service.
  for (const Case& c : cases) clitest::RunCase(c, kMigrationProject);

  // The same three commands under a profile whose service is cloudgov all fail before any request,
  // including a forced link delete that would skip the question.
  for (const auto& args : {NewMigration({"create"}, {"--sourceManagedAuthentication"}),
                           Migrations({"link", "delete", "--orgId", kOrg, "--force"}),
                           Migrations({"cutover", "--liveMigrationId", "m1"})}) {
    // The last argument is the profile text that sets the service; the name uses args[2], so the
    // cases read create, link and cutover.
    clitest::RunCase({"cloudgov: " + args[2], args, {}, {}, "", 1, "Error: unsupported service: cloudgov\n"},
                     kMigrationProject, {}, "  service = \"cloudgov\"\n");
  }
}

// describe has no --output: it prints in the profile's output setting.
TEST(CirraLiveMigrations, DescribePrintsInTheProfilesOutput) {
  // Describe is built with DescribeCommandInProfileOutput, so -o is an unknown flag rather than a
  // format choice.
  const Case refused{"describe offers no --output", Migrations({"describe", "--liveMigrationId", "m1", "-o", "json"}),
                     {}, {}, "", 1, "Error: unknown shorthand flag: 'o' in -o\n"};
  // This runs with the default profile, so only the refusal of -o is tested here.
  clitest::RunCase(refused, kMigrationProject);
  // Each pair is a profile output setting and its case; in the json case the keys print in a
  // different order from the reply, so the output is produced from the decoded record rather than
  // copied from the reply.
  const std::vector<std::pair<std::string, Case>> cases = {
      {"json", {"describe as json", Migrations({"describe", "--liveMigrationId", "m1"}),
                {{"GET", kMigrations + "/m1", {200, R"({"_id":"m1","migrationHosts":["h1"],"dropEnabled":false})"}}},
                {{"GET", kMigrations + "/m1", ""}},
                "{\n  \"migrationHosts\": [\n    \"h1\"\n  ],\n  \"dropEnabled\": false,\n  \"_id\": \"m1\"\n}\n"}},
      {"json-path=$.source.clusterName",
       {"describe by json path", Migrations({"get", "--liveMigrationId", "m1"}),
        {{"GET", kMigrations + "/m1", {200, kMigration}}}, {{"GET", kMigrations + "/m1", ""}}, "src\n"}},
      {"go-template={{.Destination.ClusterName}}",
       {"describe by template", Migrations({"describe", "--liveMigrationId", "m1"}),
        {{"GET", kMigrations + "/m1", {200, kMigration}}}, {{"GET", kMigrations + "/m1", ""}}, "dst"}},
  };
  for (const auto& [output, c] : cases) {
    // The output setting goes into the profile as output = '...', the only source of the format
    // for describe.
    clitest::RunCase(c, kMigrationProject, {}, "  output = '" + output + "'\n");
  }
}

}  // namespace
}  // namespace tessocli::clitest
