// The manager's alerting rows against a fake service: the cloud rows under the
// manager's root, what differs there, and the global alerts.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvmgr/alerts_service.h"
#include "corvmgr/client.h"
#include "internal/http/fake_server.h"
#include "internal/wire/json.h"

namespace tessocli::corvmgr {
namespace {

// Records "VERB target body" of every request and answers one canned body.
class ManagerAlertsFake {
 public:
  ManagerAlertsFake() {
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      seen_.push_back(req.method + " " + req.target + (req.body.empty() ? "" : " " + req.body));
      res.set_content(answer_, "application/json");
    };
    fake_.server().Get(".*", record);
    fake_.server().Put(".*", record);
    fake_.server().Patch(".*", record);
    client_ = New(nullptr, {SetBaseURL(fake_.Start() + "/")}).value();
  }
  Client& client() { return *client_; }
  void Answer(std::string body) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(body);
  }
  std::string last() {
    std::lock_guard lock(mutex_);
    return seen_.empty() ? "" : seen_.back();
  }

 private:
  http::testing::FakeServer<> fake_;
  std::shared_ptr<Client> client_;
  std::mutex mutex_;
  std::vector<std::string> seen_;
  std::string answer_ = "{}";
};

const Context kManagerAlertsCtx = Context::Background();

TEST(ManagerAlerts, CloudRowsUnderTheManagerRoot) {
  ManagerAlertsFake fake;
  Client& c = fake.client();
  const tesseracirra::AlertConfiguration config{.EventTypeName = "HOST_DOWN"};
  ASSERT_TRUE(c.AlertConfigurations->Update(kManagerAlertsCtx, "p1", "c1", &config));
  EXPECT_EQ(fake.last(), R"(PUT /api/public/v1.0/groups/p1/alertConfigs/c1 {"eventTypeName":"HOST_DOWN"})" "\n");
  ASSERT_TRUE(c.Alerts->Get(kManagerAlertsCtx, "p1", "a1"));
  EXPECT_EQ(fake.last(), "GET /api/public/v1.0/groups/p1/alerts/a1");

  auto refused = c.AlertConfigurations->Update(kManagerAlertsCtx, "", "", nullptr);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "updateRequest is invalid because cannot be nil");

  // An empty answer is an empty list here, where the cloud client has none;
  // null is none on both.
  fake.Answer("");
  auto fields = c.AlertConfigurations->ListMatcherFields(kManagerAlertsCtx);
  ASSERT_TRUE(fields);
  EXPECT_TRUE(fields->Present());
  EXPECT_EQ(fake.last(), "GET /api/public/v1.0/alertConfigs/matchers/fieldNames");
  fake.Answer("null");
  auto none = c.AlertConfigurations->ListMatcherFields(kManagerAlertsCtx);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Present());
}

TEST(ManagerAlerts, GlobalAlerts) {
  ManagerAlertsFake fake;
  GlobalAlertsService& global = *fake.client().GlobalAlerts;

  ASSERT_TRUE(global.Acknowledge(kManagerAlertsCtx, "g1", nullptr));
  EXPECT_EQ(fake.last(), "PATCH /api/public/v1.0/globalAlerts/g1 null\n");
  auto refused = global.Acknowledge(kManagerAlertsCtx, "", nullptr);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "alertID is invalid because must be set");

  ASSERT_TRUE(global.List(kManagerAlertsCtx, nullptr));
  EXPECT_EQ(fake.last(), "GET /api/public/v1.0/globalAlerts");
  const tesseracirra::AlertsListOptions open{.Status = "OPEN", .ListOptions = {.ItemsPerPage = 3}};
  ASSERT_TRUE(global.List(kManagerAlertsCtx, &open));
  EXPECT_EQ(fake.last(), "GET /api/public/v1.0/globalAlerts?itemsPerPage=3&status=OPEN");

  // The alert's keys and the record's own share one flat object.
  fake.Answer(R"({"id":"g1","status":"OPEN","tags":["t"],"hostId":"h1"})");
  auto alert = global.Get(kManagerAlertsCtx, "g1");
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->Alert.ID, "g1");
  EXPECT_EQ(alert->Alert.Status, "OPEN");
  EXPECT_EQ(alert->HostID, "h1");
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(*alert)).value(),
            R"({"id":"g1","status":"OPEN","tags":["t"],"hostId":"h1"})" "\n");
}

}  // namespace
}  // namespace tessocli::corvmgr
