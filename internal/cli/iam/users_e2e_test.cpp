// The iam users commands as the built program against the digest-demanding
// fake: account invitations with roles per service, describe and delete.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace users_e2e {

// The profile line that moves a case from the default service to Corvane. Without it, RunCase uses
// the profile these cases run as "cloud", as the delete error shows.
const std::string kCorvane = "  service = \"corvane\"\n";
// The account the fake returns for invite and describe. Describe prints its id, names, username
// and email as one table row.
const std::string kAccount = R"({"id":"u1","username":"ada@x","firstName":"Ada","lastName":"L","emailAddress":"ada@x"})";
const std::string kInvited =
    "The user 'ada@x' has been invited.\n"
    "Invited users do not have access to the project until they accept the invitation.\n";

// Each case runs against kProject. An empty profile leaves the cloud service, while kCorvane
// selects Corvane.
void Check(const Case& c, const std::string& profile = "") { RunCase(c, kProject, {}, profile); }

// The four flags every invite case needs, followed by the case's own extra flags in their given
// order.
std::vector<std::string> Invite(std::vector<std::string> extra) {
  std::vector<std::string> args = {"iam",         "users",    "invite",     "--username", "ada@x", "--email",
                                   "ada@x",       "--firstName", "Ada",     "--lastName", "L"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// Each case lists a name, the arguments, the fake's answers (method, path, status, body), the
// requests the fake must see, stdout, the exit code, stderr and piped stdin. Each role is split at
// ":", so "o1:org_owner" becomes orgId o1 with roleName ORG_OWNER. With no role flags, "roles" is
// null. Without --password, the piped "  secret\n" gives "secret" because leading blanks are
// skipped. "two words\n" fails after reading "two", so no request is sent.
TEST(IamUsers, InviteDescribeAndDelete) {
  const std::vector<Case> cloud = {
      {"invite on the cloud sends cloud roles and every key",
       Invite({"--country", "GB", "--password", "pw", "--orgRole", "o1:org_owner", "--projectRole", "p1:group_read_only"}),
       {{"POST", "/api/cirra/v1.0/users", {201, kAccount}}},
       {{"POST", "/api/cirra/v1.0/users",
         R"({"emailAddress":"ada@x","firstName":"Ada","lastName":"L","roles":[{"orgId":"o1","roleName":"ORG_OWNER"},)"
         R"({"groupId":"p1","roleName":"GROUP_READ_ONLY"}],"username":"ada@x","mobileNumber":"","password":"pw","country":"GB"})"
         "\n"}},
       kInvited},
      {"the password is the one word of a piped line", Invite({"--country", "GB"}),
       {{"POST", "/api/cirra/v1.0/users", {201, kAccount}}},
       {{"POST", "/api/cirra/v1.0/users",
         R"({"emailAddress":"ada@x","firstName":"Ada","lastName":"L","roles":null,"username":"ada@x","mobileNumber":"","password":"secret","country":"GB"})"
         "\n"}},
       kInvited, 0, "", "  secret\n"},
      {"two words are refused before any request", Invite({"--country", "GB"}), {}, {}, "", 1,
       "Error: expected newline\n", "two words\n"},
      {"a role without its identifier is refused", Invite({"--country", "GB", "--password", "pw", "--orgRole", "OWNER"}),
       {}, {}, "", 1, "Error: unexpected role format: OWNER\n"},
      {"the cloud needs a country", Invite({"--password", "pw"}), {}, {}, "", 1,
       "Error: required flag(s) \"country\" not set\n"},
      {"describe by name", {"iam", "users", "describe", "--username", "ada@x"},
       {{"GET", "/api/cirra/v1.0/users/byName/ada@x", {200, kAccount}}},
       {{"GET", "/api/cirra/v1.0/users/byName/ada@x", ""}},
       "ID    FIRST NAME   LAST NAME   USERNAME   EMAIL\nu1    Ada          L           ada@x      ada@x\n"},
      {"describe needs one of id and username", {"iam", "users", "get"}, {}, {}, "", 1,
       "Error: must supply one of 'id' or 'username'\n"},
      {"delete is Corvane's alone", {"iam", "users", "delete", "u1", "--force"}, {}, {}, "", 1,
       "Error: unsupported service: cloud\n"},
  };
  // All cloud cases share the default profile.
  for (const auto& c : cloud) Check(c);

  // On Corvane the invite goes to /api/public. Each role is written as roleName then groupId, and
  // the body has no country or mobileNumber keys, so leaving out --country is no error here.
  Check({"corvane takes manager roles and needs no country",
         Invite({"--password", "pw", "--projectRole", "p1:group_owner"}),
         {{"POST", "/api/public/v1.0/users", {201, kAccount}}},
         {{"POST", "/api/public/v1.0/users",
           R"({"emailAddress":"ada@x","firstName":"Ada","lastName":"L","password":"pw",)"
           R"("roles":[{"roleName":"GROUP_OWNER","groupId":"p1"}],"username":"ada@x"})" "\n"}},
         kInvited},
        kCorvane);
  // "rm" is delete's alias. --force skips the question, and the 204 with an empty body still
  // prints the deleted text.
  Check({"corvane deletes a user", {"iam", "users", "rm", "u1", "--force"},
         {{"DELETE", "/api/public/v1.0/users/u1", {204, ""}}}, {{"DELETE", "/api/public/v1.0/users/u1", ""}},
         "User 'u1' deleted\n"},
        kCorvane);
}

}  // namespace users_e2e
}  // namespace tessocli::clitest
