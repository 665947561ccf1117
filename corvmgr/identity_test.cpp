// The manager's identity rows where they differ from the cloud client's.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvmgr/client.h"
#include "corvmgr/organizations_service.h"
#include "internal/clitest/client_fake.h"

namespace tessocli::corvmgr {
namespace {

// Answers an empty page.
struct ManagerIdentityFake : clitest::ClientFake<New, SetBaseURL> {
  // An empty results page is enough for both the list calls and GetTeams to succeed.
  ManagerIdentityFake() : ClientFake(R"({"results":[]})") {}
};

TEST(ManagerIdentity, ChecksAndRequestsOfTheirOwn) {
  ManagerIdentityFake fake;
  auto ctx = Context::Background();
  auto& client = fake.client();
  // This check words its refusal "cannot be empty", unlike the others' "must be set".
  EXPECT_EQ(client.Projects->GetTeams(ctx, "", nullptr).error().Message(),
            "projectID is invalid because cannot be empty");
  EXPECT_EQ(client.Projects->Get(ctx, "").error().Message(), "groupID is invalid because must be set");
  EXPECT_EQ(client.Teams->List(ctx, "", nullptr).error().Message(), "orgID is invalid because must be set");
  // None of the three refused calls reached the server.
  EXPECT_TRUE(fake.RequestLines().empty());

  ASSERT_TRUE(client.Projects->GetTeams(ctx, "p", nullptr));
  // With only a user name set, the POST body is just "username", the one field User always writes.
  const User onlyName{.Username = "ada"};
  ASSERT_TRUE(client.Users->Create(ctx, &onlyName));
  // An empty org id is not refused here. It leaves an empty segment, giving "orgs//users".
  ASSERT_TRUE(client.Organizations->ListUsers(ctx, "", nullptr));
  const std::vector<std::string> expected = {
      "GET /api/public/v1.0/groups/p/teams",
      R"(POST /api/public/v1.0/users {"username":"ada"})" "\n",
      "GET /api/public/v1.0/orgs//users",
  };
  EXPECT_EQ(fake.RequestLines(), expected);
}

}  // namespace
}  // namespace tessocli::corvmgr
