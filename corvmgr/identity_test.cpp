// The manager's identity rows where they differ from the cloud client's.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvmgr/client.h"
#include "corvmgr/organizations_service.h"
#include "internal/http/fake_server.h"

namespace tessocli::corvmgr {
namespace {

class ManagerIdentityFake {
 public:
  ManagerIdentityFake() {
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      std::string target = req.path;
      if (!req.params.empty()) target += "?" + httplib::detail::params_to_query_str(req.params);
      seen_.push_back(req.method + " " + target + (req.body.empty() ? "" : " " + req.body));
      res.set_content(R"({"results":[]})", "application/json");
    };
    fake_.server().Get(".*", record);
    fake_.server().Post(".*", record);
    client_ = New(nullptr, {SetBaseURL(fake_.Start() + "/")}).value();
  }
  Client& client() { return *client_; }
  std::vector<std::string> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  http::testing::FakeServer<> fake_;
  std::shared_ptr<Client> client_;
  std::mutex mutex_;
  std::vector<std::string> seen_;
};

TEST(ManagerIdentity, ChecksAndRequestsOfTheirOwn) {
  ManagerIdentityFake fake;
  auto ctx = Context::Background();
  auto& client = fake.client();
  EXPECT_EQ(client.Projects->GetTeams(ctx, "", nullptr).error().Message(),
            "projectID is invalid because cannot be empty");
  EXPECT_EQ(client.Projects->Get(ctx, "").error().Message(), "groupID is invalid because must be set");
  EXPECT_EQ(client.Teams->List(ctx, "", nullptr).error().Message(), "orgID is invalid because must be set");
  EXPECT_TRUE(fake.seen().empty());

  ASSERT_TRUE(client.Projects->GetTeams(ctx, "p", nullptr));
  const User onlyName{.Username = "ada"};
  ASSERT_TRUE(client.Users->Create(ctx, &onlyName));
  ASSERT_TRUE(client.Organizations->ListUsers(ctx, "", nullptr));
  const std::vector<std::string> expected = {
      "GET /api/public/v1.0/groups/p/teams",
      R"(POST /api/public/v1.0/users {"username":"ada"})" "\n",
      "GET /api/public/v1.0/orgs//users",
  };
  EXPECT_EQ(fake.seen(), expected);
}

}  // namespace
}  // namespace tessocli::corvmgr
