// The organisation, project, team, user and invitation rows that do more than
// the usual shape: their checks, their bodies and their paths.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/clitest/client_fake.h"
#include "tesseracirra/client.h"
#include "tesseracirra/organizations_service.h"

namespace tessocli::tesseracirra {
namespace {

// Answers an empty page, and the invitations an empty list.
struct IdentityFake : clitest::ClientFake<New, SetBaseURL> {
  // Every request is answered with an empty page, except the project invitations GET, which gets a
  // bare array because that call decodes into a list.
  IdentityFake() : ClientFake(R"({"results":[]})") { On("GET", "/api/cirra/v1.0/groups/p/invites", {200, "[]"}); }
};

// Empty on success, so an EXPECT_EQ against a message also fails when the call unexpectedly
// succeeds.
template <class R>
std::string ErrorOf(const R& result) {
  return result ? "" : result.error().Message();
}

TEST(IdentityServices, RefuseBeforeSendingInTheOrderOfTheirChecks) {
  IdentityFake fake;
  auto ctx = Context::Background();
  auto& teams = *fake.client().Teams;
  // orgID is set and the user list is empty, so the list check fires. The next line leaves orgID
  // empty as well and gets the orgID message, so orgID is checked first.
  EXPECT_EQ(ErrorOf(teams.AddUsersToTeam(ctx, "o", "t", {})),
            "usersID is invalid because cannot empty at leas one userID must be set");
  EXPECT_EQ(ErrorOf(teams.AddUsersToTeam(ctx, "", "t", {})), "orgID is invalid because must be set");
  EXPECT_EQ(ErrorOf(teams.RemoveUserToTeam(ctx, "o", "t", "")), "userID is invalid because cannot be nil");
  EXPECT_EQ(ErrorOf(teams.Rename(ctx, "o", "t", "")), "teamName is invalid because cannot be nil");
  // groupID is empty and the request is null, yet groupID is named. The next line sets groupID and
  // the null request is then reported.
  EXPECT_EQ(ErrorOf(teams.UpdateTeamRoles(ctx, "", "t", nullptr)), "groupID is invalid because must be set");
  EXPECT_EQ(ErrorOf(teams.UpdateTeamRoles(ctx, "p", "t", nullptr)),
            "updateTeamRolesRequest is invalid because cannot be nil");
  EXPECT_EQ(ErrorOf(fake.client().Projects->AddTeamsToProject(ctx, "p", nullptr)),
            "createRequest is invalid because cannot be nil");
  EXPECT_EQ(ErrorOf(fake.client().Projects->UpdateInvitationByID(ctx, "p", "", nullptr)),
            "invitationID is invalid because must be set");
  EXPECT_EQ(ErrorOf(fake.client().Organizations->Invitations(ctx, "", nullptr)), "orgID is invalid because must be set");
  // None of the refused calls reached the fake.
  EXPECT_TRUE(fake.RequestLines().empty());
}

// Each expected line is the method, the target and, when a body was sent, the body with its
// trailing newline.
TEST(IdentityServices, SendTheirOwnBodiesAndPaths) {
  IdentityFake fake;
  auto ctx = Context::Background();
  auto& client = fake.client();
  ASSERT_TRUE(client.Teams->AddUsersToTeam(ctx, "o", "t", {"u1", "u2"}));
  ASSERT_TRUE(client.Teams->Rename(ctx, "o", "t", "New"));
  const ProjectTeams none;
  // An empty project id is not refused here: the path is built with an empty segment, and the
  // empty ProjectTeams is sent as "[]".
  ASSERT_TRUE(client.Projects->AddTeamsToProject(ctx, "", &none));
  const TeamUpdateRoles nullRoles;
  // An unset role list is sent as "roleNames":null.
  ASSERT_TRUE(client.Teams->UpdateTeamRoles(ctx, "p", "t", &nullRoles));
  ASSERT_TRUE(client.Teams->List(ctx, "", nullptr));
  const CreateProjectOptions owner{.ProjectOwnerID = "u1"};
  const Project project{.Name = "p"};
  // The owner travels as the projectOwnerId query parameter, and the project as the body.
  ASSERT_TRUE(client.Projects->Create(ctx, &project, &owner));
  const CirraUser account{.Username = "ada"};
  // Every CirraUser field is sent, even when empty, in the record's own field order rather than
  // sorted.
  ASSERT_TRUE(client.CirraUsers->Create(ctx, &account));
  // The query keys come out in name order, and includeDeletedOrgs=false is sent although it is
  // false.
  const OrganizationsListOptions filter{.Name = "a", .IncludeDeletedOrgs = false, .ListOptions = {.PageNum = 2, .ItemsPerPage = 5}};
  ASSERT_TRUE(client.Organizations->List(ctx, &filter));
  const Invitation byName{.ID = "i9", .Username = "ada"};
  ASSERT_TRUE(client.Organizations->UpdateInvitation(ctx, "o", &byName));
  ASSERT_TRUE(client.Projects->UpdateInvitationByID(ctx, "p", "i1", &byName));
  auto invitations = client.Projects->Invitations(ctx, "p", nullptr);
  ASSERT_TRUE(invitations);
  EXPECT_TRUE(invitations->empty());
  // A null invitation is still sent, as a body of null.
  ASSERT_TRUE(client.Organizations->InviteUser(ctx, "o", nullptr));

  const std::vector<std::string> expected = {
      R"(POST /api/cirra/v1.0/orgs/o/teams/t/users [{"id":"u1"},{"id":"u2"}])" "\n",
      R"(PATCH /api/cirra/v1.0/orgs/o/teams/t {"name":"New"})" "\n",
      "POST /api/cirra/v1.0/groups//teams []\n",
      R"(PATCH /api/cirra/v1.0/groups/p/teams/t {"roleNames":null})" "\n",
      "GET /api/cirra/v1.0/orgs//teams",
      R"(POST /api/cirra/v1.0/groups?projectOwnerId=u1 {"name":"p"})" "\n",
      R"(POST /api/cirra/v1.0/users {"emailAddress":"","firstName":"","lastName":"","roles":null,"username":"ada",)"
      R"("mobileNumber":"","password":"","country":""})" "\n",
      "GET /api/cirra/v1.0/orgs?includeDeletedOrgs=false&itemsPerPage=5&name=a&pageNum=2",
      R"(PATCH /api/cirra/v1.0/orgs/o/invites {"id":"i9","username":"ada"})" "\n",
      R"(PATCH /api/cirra/v1.0/groups/p/invites/i1 {"id":"i9","username":"ada"})" "\n",
      "GET /api/cirra/v1.0/groups/p/invites",
      "POST /api/cirra/v1.0/orgs/o/invites null\n",
  };
  EXPECT_EQ(fake.RequestLines(), expected);
}

}  // namespace
}  // namespace tessocli::tesseracirra
