// The manager's alerting rows against a fake service: the cloud rows under the
// manager's root, what differs there, and the global alerts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvmgr/alerts_service.h"
#include "corvmgr/client.h"
#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"

namespace tessocli::corvmgr {
namespace {

using ManagerAlertsFake = clitest::ClientFake<New, SetBaseURL>;

const Context kManagerAlertsCtx = Context::Background();

TEST(ManagerAlerts, CloudRowsUnderTheManagerRoot) {
  ManagerAlertsFake fake;
  Client& c = fake.client();
  const tesseracirra::AlertConfiguration config{.EventTypeName = "HOST_DOWN"};
  ASSERT_TRUE(c.AlertConfigurations->Update(kManagerAlertsCtx, "p1", "c1", &config));
  EXPECT_EQ(fake.Last(), R"(PUT /api/public/v1.0/groups/p1/alertConfigs/c1 {"eventTypeName":"HOST_DOWN"})" "\n");
  ASSERT_TRUE(c.Alerts->Get(kManagerAlertsCtx, "p1", "a1"));
  EXPECT_EQ(fake.Last(), "GET /api/public/v1.0/groups/p1/alerts/a1");

  auto refused = c.AlertConfigurations->Update(kManagerAlertsCtx, "", "", nullptr);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "updateRequest is invalid because cannot be nil");

  // An empty answer is an empty list here, where the cloud client has none;
  // null is none on both.
  fake.Answer({200, ""});
  auto fields = c.AlertConfigurations->ListMatcherFields(kManagerAlertsCtx);
  ASSERT_TRUE(fields);
  EXPECT_TRUE(fields->Present());
  EXPECT_EQ(fake.Last(), "GET /api/public/v1.0/alertConfigs/matchers/fieldNames");
  fake.Answer({200, "null"});
  auto none = c.AlertConfigurations->ListMatcherFields(kManagerAlertsCtx);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Present());
}

TEST(ManagerAlerts, GlobalAlerts) {
  ManagerAlertsFake fake;
  GlobalAlertsService& global = *fake.client().GlobalAlerts;

  ASSERT_TRUE(global.Acknowledge(kManagerAlertsCtx, "g1", nullptr));
  EXPECT_EQ(fake.Last(), "PATCH /api/public/v1.0/globalAlerts/g1 null\n");
  auto refused = global.Acknowledge(kManagerAlertsCtx, "", nullptr);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "alertID is invalid because must be set");

  ASSERT_TRUE(global.List(kManagerAlertsCtx, nullptr));
  EXPECT_EQ(fake.Last(), "GET /api/public/v1.0/globalAlerts");
  const tesseracirra::AlertsListOptions open{.Status = "OPEN", .ListOptions = {.ItemsPerPage = 3}};
  ASSERT_TRUE(global.List(kManagerAlertsCtx, &open));
  EXPECT_EQ(fake.Last(), "GET /api/public/v1.0/globalAlerts?itemsPerPage=3&status=OPEN");

  // The alert's keys and the record's own share one flat object.
  fake.Answer({200, R"({"id":"g1","status":"OPEN","tags":["t"],"hostId":"h1"})"});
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
