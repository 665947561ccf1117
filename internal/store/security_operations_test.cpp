// The access-settings operations that do more than forward: the access-list
// creation that refuses an empty list first and takes the first entry's
// project, and the X.509 setting built from a text.
#include <gtest/gtest.h>

#include <mutex>

#include "internal/http/fake_server.h"
#include "internal/store/store.h"
#include "tesseracirra/security_records.h"

namespace tessocli::store {
namespace {

struct SecuritySent {
  std::string method;
  std::string target;
  std::string body;
};

class SecurityCloud {
 public:
  SecurityCloud() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mu_);
      sent_.push_back({req.method, req.target, req.body});
      res.set_content("{}", "application/json");
    };
    auto& s = server_.server();
    s.Post(".*", handler);
    s.Patch(".*", handler);
    base_ = server_.Start() + "/";
  }
  std::shared_ptr<Store> StoreFor(const std::string& service) {
    return New({WithService(service), WithBaseURL(base_)}).value();
  }
  std::vector<SecuritySent> sent() {
    std::lock_guard lock(mu_);
    return sent_;
  }

 private:
  http::testing::FakeServer<> server_;
  std::string base_;
  std::mutex mu_;
  std::vector<SecuritySent> sent_;
};

TEST(SecurityOperations, AnEmptyAccessListFailsBeforeTheServiceIsLookedAt) {
  SecurityCloud fake;
  for (const std::string service : {"cloud", "corvane"}) {
    auto refused = fake.StoreFor(service)->CreateProjectIPAccessList({});
    ASSERT_FALSE(refused) << service;
    EXPECT_EQ(refused.error().Message(), "no entries") << service;
  }
  EXPECT_TRUE(fake.sent().empty());
}

TEST(SecurityOperations, EntriesGoInOneRequestToTheFirstEntrysProject) {
  SecurityCloud fake;
  auto store = fake.StoreFor("cloudgov");
  ASSERT_TRUE(store->CreateProjectIPAccessList({{.GroupID = "p1", .IPAddress = "1.1.1.1"}, {.CIDRBlock = "10.0.0.0/8", .GroupID = "p2"}}));
  ASSERT_TRUE(store->SaveX509Configuration("p1", ""));
  auto sent = fake.sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].target, "/api/cirra/v1.0/groups/p1/accessList");
  EXPECT_EQ(sent[0].body, R"([{"groupId":"p1","ipAddress":"1.1.1.1"},{"cidrBlock":"10.0.0.0/8","groupId":"p2"}])" "\n");
  // An empty text still sends the member, without "cas".
  EXPECT_EQ(sent[1].body, "{\"customerX509\":{}}\n");
}

}  // namespace
}  // namespace tessocli::store
