// The organisation and project invitation commands as the built program
// against the digest-demanding fake.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace invitations_e2e {

// The organisation and invitation identifiers are fixed 24-hex-digit strings, so the expected
// paths and printed texts can be built from them once, before any case runs.
constexpr const char* kOrg = "5e2211c17a3e5a48f5497de1";
constexpr const char* kInvitationID = "6e2211c17a3e5a48f5497de9";
const std::string kOrgFlag = std::string("--orgId=") + kOrg;
const std::string kOrgInvites = std::string("/api/cirra/v1.0/orgs/") + kOrg + "/invites";
// kProject is not a flag on any project case: the project paths rely on the same kProject being
// handed to RunCase in Check.
const std::string kProjectInvites = std::string("/api/cirra/v1.0/groups/") + kProject + "/invites";
// One invitation record serves as every fake answer, so each successful list, describe and update
// prints the same table row or identifier.
const std::string kInvitation = std::string(R"({"id":")") + kInvitationID +
                                R"(","username":"ada@x","createdAt":"2026-01-01","expiresAt":"2026-02-01"})";
// Each column is padded to its widest cell plus three spaces, so the identifier column fills 24
// characters and then three spaces, and "ada@x" is followed by six.
const std::string kTable = std::string("ID                         USERNAME   CREATED AT   EXPIRES AT\n") +
                           kInvitationID + "   ada@x      2026-01-01   2026-02-01\n";

// Every case runs against kProject, which is how the project commands find their project without
// --projectId.
void Check(const Case& c) { RunCase(c, kProject); }
// Prefixes the organisation group's path, so a case lists only the subcommand, its arguments and
// flags.
std::vector<std::string> Org(std::vector<std::string> args) {
  args.insert(args.begin(), {"iam", "organizations", "invitations"});
  return args;
}
// Same as Org, for the projects group.
std::vector<std::string> Project(std::vector<std::string> args) {
  args.insert(args.begin(), {"iam", "projects", "invitations"});
  return args;
}

// Each Case gives a name, the arguments, the fake's canned answers, the requests it must receive,
// and the expected stdout; some also give the exit code, stderr and stdin. Aliases such as ls,
// get, create, updates and rm are exercised alongside the primary names. Expected request bodies
// end in a newline, and cases that fail in flag or argument checking expect no request at all.
TEST(IamInvitations, OrganisationAndProjectInvitations) {
  const std::string updated = std::string("Invitation ") + kInvitationID + " updated.\n";
  const std::vector<Case> cases = {
      // The fake's digest check refuses escaped query targets, so the filter avoids "@".
      {"list filtered by address", Org({"list", kOrgFlag, "--email", "ada.x"}),
       {{"GET", kOrgInvites, {200, "[" + kInvitation + "]"}}}, {{"GET", kOrgInvites + "?username=ada.x", ""}},
       kTable},
      {"list without an organisation is the client's refusal", Org({"ls"}), {}, {}, "", 1,
       "Error: orgID is invalid because must be set\n"},
      {"describe", Project({"get", kInvitationID}),
       {{"GET", kProjectInvites + "/" + kInvitationID, {200, kInvitation}}},
       {{"GET", kProjectInvites + "/" + kInvitationID, ""}}, kTable},
      {"invite sends the roles as typed and the teams", Org({"invite", "ada@x", kOrgFlag, "--role", "org_member",
                                                             "--teamId", "t1,t2"}),
       {{"POST", kOrgInvites, {201, kInvitation}}},
       {{"POST", kOrgInvites, R"({"username":"ada@x","roles":["org_member"],"teamIds":["t1","t2"]})" "\n"}},
       "User 'ada@x' invited.\n"},
      {"invite to a project by its alias", Project({"create", "ada@x", "--role", "GROUP_OWNER"}),
       {{"POST", kProjectInvites, {201, kInvitation}}},
       {{"POST", kProjectInvites, R"({"username":"ada@x","roles":["GROUP_OWNER"]})" "\n"}},
       "User 'ada@x' invited.\n"},
      {"update by address goes to the collection", Org({"update", kOrgFlag, "--email", "ada@x", "--role", "R"}),
       {{"PATCH", kOrgInvites, {200, kInvitation}}},
       {{"PATCH", kOrgInvites, R"({"username":"ada@x","roles":["R"]})" "\n"}}, updated},
      {"update by identifier ignores further arguments", Project({"updates", kInvitationID, "other", "--role", "R"}),
       {{"PATCH", kProjectInvites + "/" + kInvitationID, {200, kInvitation}}},
       {{"PATCH", kProjectInvites + "/" + kInvitationID, R"({"roles":["R"]})" "\n"}}, updated},
      {"update needs an address or an identifier", Project({"update", "--role", "R"}), {}, {}, "", 1,
       "Error: you must provide the email address or the invitationId\n"},
      {"update needs the organisation", Org({"update", kInvitationID, "--role", "R"}), {}, {}, "", 1,
       "Error: required flag(s) \"orgId\" not set\n"},
      {"invite needs a role", Org({"invite", "ada@x", kOrgFlag}), {}, {}, "", 1,
       "Error: required flag(s) \"role\" not set\n"},
      {"delete answered no sends nothing", Project({"delete", kInvitationID}), {}, {},
       std::string("? Are you sure you want to delete: ") + kInvitationID + " (y/N) \nInvitation not deleted\n", 0, "",
       "n\n"},
      {"delete with force", Org({"rm", kInvitationID, kOrgFlag, "--force"}),
       {{"DELETE", kOrgInvites + "/" + kInvitationID, {204, ""}}}, {{"DELETE", kOrgInvites + "/" + kInvitationID, ""}},
       std::string("Invitation '") + kInvitationID + "' deleted\n"},
  };
  // The cases run one after another inside this single test.
  for (const auto& c : cases) Check(c);
}

}  // namespace invitations_e2e
}  // namespace tessocli::clitest
