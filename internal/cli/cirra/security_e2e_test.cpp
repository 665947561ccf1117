// The cirra security customerCerts and ldap commands run as the built program
// against the digest-demanding fake: their requests, texts and failures.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// The project whose paths every expected request below is built on; RunCase is given it as the
// configured project.
constexpr const char* kSecurityProject = "5e2211c17a3e5a48f5497de8";
// The user-security resource of that project: describe, create, ldap save and ldap get go to it
// whole, and disable and ldap delete go to a sub-path.
const std::string kUserSecurity = std::string("/api/cirra/v1.0/groups/") + kSecurityProject + "/userSecurity";
// Verify posts here, and the status and watch lookups append the request ID to it.
const std::string kVerify = kUserSecurity + "/ldap/verify";
// The fake's answer to verify and to its status lookup; its three fields are the three columns of
// the printed table.
const std::string kRequest =
    std::string(R"({"requestId":"req1","groupId":")") + kSecurityProject + R"(","status":"PENDING"})";
// The answer to ldap save and get; it has no authorizationEnabled, so the table prints false for
// AUTHORIZATION even after save sent true.
const std::string kSettings = R"({"ldap":{"hostname":"h","port":636,"authenticationEnabled":true}})";

// Puts "cirra security" before the arguments, so {"ldap", "get"} runs as cirra security ldap get.
std::vector<std::string> Security(std::vector<std::string> args) {
  args.insert(args.begin(), {"cirra", "security"});
  return args;
}

// Each case gives the arguments, the fake's routes, the requests it must receive and the expected
// output, and then, where they differ from a plain run, the exit code, the error text and the
// piped input.
TEST(CirraSecurity, CustomerCertsSendTheirRequestAndPrintTheirText) {
  // Two certificates in one file, so the create case shows that the whole file, not only its first
  // certificate, goes into customerX509.cas with its newlines escaped.
  const std::string twoCerts = "-----BEGIN CERTIFICATE-----\nA\n-----END CERTIFICATE-----\n"
                               "-----BEGIN CERTIFICATE-----\nB\n-----END CERTIFICATE-----\n";
  // certs is an alias of customerCerts, and an answer without customerX509 prints an empty line; a
  // "n" answer ends disable without any request; the missing flag, the missing file and the
  // corvane service fail with exit 1 before any request.
  const std::vector<Case> cases = {
      {"describe prints the CAs", Security({"customerCerts", "describe"}),
       {{"GET", kUserSecurity, {200, R"({"customerX509":{"cas":"PEM"}})"}}}, {{"GET", kUserSecurity, ""}}, "PEM\n"},
      {"describe without customer X.509", Security({"certs", "describe"}), {{"GET", kUserSecurity, {200, "{}"}}},
       {{"GET", kUserSecurity, ""}}, "\n"},
      {"create sends the whole file", Security({"customerCerts", "create", "--casFile", "ca.pem"}),
       {{"PATCH", kUserSecurity, {200, R"({"customerX509":{"cas":"x"}})"}}},
       {{"PATCH", kUserSecurity,
         R"({"customerX509":{"cas":"-----BEGIN CERTIFICATE-----\nA\n-----END CERTIFICATE-----\n)"
         R"(-----BEGIN CERTIFICATE-----\nB\n-----END CERTIFICATE-----\n"}})" "\n"}},
       "Certificate successfully created.\n"},
      {"disable answered no sends nothing", Security({"customerCerts", "disable"}), {}, {},
       "? Are you sure you want to delete the X509 configuration for this project? (y/N) \n"
       "X.509 configuration was not disabled.\n", 0, "", "n\n"},
      {"disable answered yes", Security({"customerCerts", "disable"}),
       {{"DELETE", kUserSecurity + "/customerX509", {204, ""}}}, {{"DELETE", kUserSecurity + "/customerX509", ""}},
       "? Are you sure you want to delete the X509 configuration for this project? (y/N) \n"
       "X.509 configuration for project " + std::string(kSecurityProject) + " was deleted.\n", 0, "", "y\n"},
      {"create without a file", Security({"customerCerts", "create"}), {}, {}, "", 1,
       "Error: required flag(s) \"casFile\" not set\n"},
      {"create of a missing file", Security({"customerCerts", "create", "--casFile", "missing.pem"}), {}, {}, "", 1,
       "Error: open missing.pem: No such file or directory\n"},
      {"corvane", Security({"customerCerts", "describe"}), {}, {}, "", 1, "Error: unsupported service: corvane\n"},
  };
  // Every case gets ca.pem holding twoCerts; only the corvane case adds a service line to the
  // configuration, which the command refuses before sending anything.
  for (const Case& c : cases) {
    clitest::RunCase(c, kSecurityProject, {{"ca.pem", twoCerts}},
                     c.name == "corvane" ? "  service = \"corvane\"\n" : "");
  }
}

// Without --bindPassword, verify reads the password from the piped input; --port defaults to 636
// and is sent as a number. Save sends userToDNMapping only when --mappingMatch is given, and then
// needs exactly one of a substitution or a query, where an empty query counts as not given.
TEST(CirraSecurity, LDAPCommandsSendTheirRequestAndPrintTheirText) {
  // The table that verify and status print from kRequest: request ID, project and status, in
  // columns padded to the widest cell and three spaces apart.
  const std::string table = "REQUEST ID   PROJECT ID                 STATUS\nreq1         " +
                            std::string(kSecurityProject) + "   PENDING\n";
  // The password line is read before the required-flag check, so a missing --hostname still
  // consumes it; an empty piped line fails with "unexpected newline"; a FAILED status also ends
  // watch with the completion text after one lookup.
  const std::vector<Case> cases = {
      {"verify with a password asks nothing", Security({"ldap", "verify", "--hostname", "h", "--bindUsername", "cn=b", "--bindPassword", "pw"}),
       {{"POST", kVerify, {200, kRequest}}},
       {{"POST", kVerify, R"({"hostname":"h","port":636,"bindUsername":"cn=b","bindPassword":"pw"})" "\n"}}, table},
      {"verify reads a piped password", Security({"ldap", "verify", "--hostname", "h", "--bindUsername", "cn=b", "--port", "389"}),
       {{"POST", kVerify, {200, kRequest}}},
       {{"POST", kVerify, R"({"hostname":"h","port":389,"bindUsername":"cn=b","bindPassword":"secret"})" "\n"}}, table, 0, "",
       "secret\n"},
      {"verify asks for the password before a missing flag", Security({"ldap", "verify", "--bindUsername", "cn=b"}), {}, {},
       "", 1, "Error: required flag(s) \"hostname\" not set\n", "secret\n"},
      {"verify with an empty piped line", Security({"ldap", "verify", "--hostname", "h", "--bindUsername", "b"}), {}, {}, "", 1,
       "Error: unexpected newline\n", "\n"},
      {"status", Security({"ldap", "verify", "status", "req1"}), {{"GET", kVerify + "/req1", {200, kRequest}}},
       {{"GET", kVerify + "/req1", ""}}, table},
      {"watch ends on a failed request", Security({"ldap", "verify", "status", "watch", "req1"}),
       {{"GET", kVerify + "/req1", {200, R"({"requestId":"req1","status":"FAILED"})"}}}, {{"GET", kVerify + "/req1", ""}},
       "\nLDAP Configuration request completed.\n"},
      {"save with a substitution mapping",
       Security({"ldap", "save", "--hostname", "h", "--bindUsername", "b", "--authorizationEnabled", "--mappingMatch", "(.+)",
                 "--mappingSubstitution", "cn={0}", "--mappingLdapQuery", ""}),
       {{"PATCH", kUserSecurity, {200, kSettings}}},
       {{"PATCH", kUserSecurity,
         R"({"ldap":{"authorizationEnabled":true,"hostname":"h","port":636,"bindUsername":"b",)"
         R"x("userToDNMapping":[{"match":"(.+)","substitution":"cn={0}"}]}})x" "\n"}},
       "HOSTNAME   PORT   AUTHENTICATION   AUTHORIZATION\nh          636    true             false\n"},
      {"save without a match sends no mapping", Security({"ldap", "save", "--hostname", "h", "--bindUsername", "b", "--mappingLdapQuery", "q"}),
       {{"PATCH", kUserSecurity, {200, kSettings}}},
       {{"PATCH", kUserSecurity, R"({"ldap":{"hostname":"h","port":636,"bindUsername":"b"}})" "\n"}},
       "HOSTNAME   PORT   AUTHENTICATION   AUTHORIZATION\nh          636    true             false\n"},
      {"get by json path", Security({"ldap", "get", "-o", "json-path=$.ldap.hostname"}), {{"GET", kUserSecurity, {200, kSettings}}},
       {{"GET", kUserSecurity, ""}}, "h\n"},
      {"delete with force", Security({"ldap", "rm", "--force"}),
       {{"DELETE", kUserSecurity + "/ldap/userToDNMapping", {200, kSettings}}},
       {{"DELETE", kUserSecurity + "/ldap/userToDNMapping", ""}},
       "LDAP configuration userToDNMapping deleted from project'" + std::string(kSecurityProject) + "'\n"},
      {"delete answered no sends nothing", Security({"ldap", "delete"}), {}, {},
       "? Are you sure you want to delete: " + std::string(kSecurityProject) +
           " (y/N) \nLDAP configuration userToDNMapping not deleted\n", 0, "", "n\n"},
      {"save with both a query and a substitution",
       Security({"ldap", "save", "--hostname", "h", "--bindUsername", "b", "--mappingMatch", "m", "--mappingSubstitution", "s",
                 "--mappingLdapQuery", "q"}),
       {}, {}, "", 1, "Error: can't supply both a query and a substitution for userToDNMapping\n"},
      {"save with neither", Security({"ldap", "save", "--hostname", "h", "--bindUsername", "b", "--mappingMatch", "m"}), {}, {},
       "", 1, "Error: must supply either a query or a substitution for userToDNMapping\n"},
  };
  for (const Case& c : cases) clitest::RunCase(c, kSecurityProject);
  // The corvane service runs on its own with the service line added to the configuration, and
  // fails before any request.
  clitest::RunCase({"corvane", Security({"ldap", "get"}), {}, {}, "", 1, "Error: unsupported service: corvane\n"},
                   kSecurityProject, {}, "  service = \"corvane\"\n");
}

}  // namespace
}  // namespace tessocli::clitest
