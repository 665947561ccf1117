// The alert-configuration, alert and event rows against a fake service: what
// each sends, the order of their checks, and the records whose encoding has a
// rule of its own.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/clitest/row_requests.h"
#include "internal/wire/json.h"
#include "tesseracirra/alerts_service.h"
#include "tesseracirra/client.h"
#include "tesseracirra/response.h"

namespace tessocli::tesseracirra {
namespace {

// Answers every request with one canned JSON body and records what it got.
using AlertsFake = clitest::ClientFake<New, SetBaseURL>;

// A background context is shared by every call in these tests.
const Context kAlertsCtx = Context::Background();
const std::string kAP = "5e2211c17a3e5a48f5497de3";
// The target prefix that the fake records for project-scoped rows, including the leading slash.
const std::string kAGroup = "/api/cirra/v1.0/groups/" + kAP;

// Each case gives a name, a call, and the method, target and body expected for it. Every body ends
// in a newline from the encoder, and a bodiless request expects "".
TEST(AlertServices, SendTheRequestOfEachRow) {
  AlertsFake fake;
  Client& c = fake.client();
  // Only two fields are set. The expected create and update bodies carry just groupId and
  // eventTypeName, so the other fields are left out at their zero values.
  const AlertConfiguration config{.GroupID = kAP, .EventTypeName = "HOST_DOWN"};
  // PageNum is set before ItemsPerPage, yet the expected query is "itemsPerPage=5&pageNum=2":
  // query keys come out sorted, not in field order.
  const ListOptions page{.PageNum = 2, .ItemsPerPage = 5};
  // Default alert options add no query at all to the target.
  const AlertsListOptions no_filter{};
  const AcknowledgeRequest comment_only{.AcknowledgementComment = "c"};
  // The two event types become two eventType keys in the order given, both placed before pageNum
  // by the sorted keys.
  const EventListOptions events{.ListOptions = {.PageNum = 2}, .EventType = {"HOST_UP", "HOST_DOWN"}};
  const std::vector<clitest::RowRequest> cases = {
      {"create", [&] { return bool(c.AlertConfigurations->Create(kAlertsCtx, kAP, &config)); }, "POST",
       kAGroup + "/alertConfigs", R"({"groupId":")" + kAP + R"(","eventTypeName":"HOST_DOWN"})" "\n"},
      {"delete", [&] { return bool(c.AlertConfigurations->Delete(kAlertsCtx, kAP, "c1")); }, "DELETE",
       kAGroup + "/alertConfigs/c1", ""},
      {"enable false sends false", [&] { return bool(c.AlertConfigurations->EnableAnAlertConfig(kAlertsCtx, kAP, "c1", false)); },
       "PATCH", kAGroup + "/alertConfigs/c1", "{\"enabled\":false}\n"},
      {"enable without a flag sends an empty object",
       [&] { return bool(c.AlertConfigurations->EnableAnAlertConfig(kAlertsCtx, kAP, "c1", std::nullopt)); }, "PATCH",
       kAGroup + "/alertConfigs/c1", "{}\n"},
      {"open alerts of a configuration", [&] { return bool(c.AlertConfigurations->GetOpenAlertsConfig(kAlertsCtx, kAP, "c1")); },
       "GET", kAGroup + "/alertConfigs/c1/alerts", ""},
      {"list configurations", [&] { return bool(c.AlertConfigurations->List(kAlertsCtx, kAP, &page)); }, "GET",
       kAGroup + "/alertConfigs?itemsPerPage=5&pageNum=2", ""},
      {"update is a whole replacement", [&] { return bool(c.AlertConfigurations->Update(kAlertsCtx, kAP, "c1", &config)); },
       "PUT", kAGroup + "/alertConfigs/c1", R"({"groupId":")" + kAP + R"(","eventTypeName":"HOST_DOWN"})" "\n"},
      {"acknowledge with a comment only", [&] { return bool(c.Alerts->Acknowledge(kAlertsCtx, kAP, "a1", &comment_only)); },
       "PATCH", kAGroup + "/alerts/a1", "{\"acknowledgementComment\":\"c\"}\n"},
      {"alerts without status or paging send no query", [&] { return bool(c.Alerts->List(kAlertsCtx, kAP, &no_filter)); },
       "GET", kAGroup + "/alerts", ""},
      {"event types repeat in order, keys sorted",
       [&] { return bool(c.Events->ListProjectEvents(kAlertsCtx, kAP, &events)); }, "GET",
       kAGroup + "/events?eventType=HOST_UP&eventType=HOST_DOWN&pageNum=2", ""},
      {"organisation events without options", [&] { return bool(c.Events->ListOrganizationEvents(kAlertsCtx, "o1", nullptr)); },
       "GET", "/api/cirra/v1.0/orgs/o1/events", ""},
      {"one organisation event", [&] { return bool(c.Events->GetOrganizationEvent(kAlertsCtx, "o1", "e1")); }, "GET",
       "/api/cirra/v1.0/orgs/o1/events/e1", ""},
  };
  clitest::ExpectRowRequests(fake, cases);
}

// Each call breaks one rule, and the message of the first failing check is expected. Because no
// request may reach the fake, this also shows that all checks run before sending.
TEST(AlertServices, ChecksRunInTheirOrderAndSendNothing) {
  AlertsFake fake;
  Client& c = fake.client();
  // Turns any Result into a Status that keeps its error, so calls with different answer types fit
  // one Case.
  auto status = [](auto result) -> Status { return result ? Ok() : Status(Fail(result.error())); };
  const AlertConfiguration config{};
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  // Acknowledge with a null params but alertID "a1" reports params, while an empty alertID reports
  // alertID first: the alert is checked before the request.
  const std::vector<Case> cases = {
      // The update tests its record first, the create its project first.
      {[&] { return status(c.AlertConfigurations->Update(kAlertsCtx, "", "", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return status(c.AlertConfigurations->Update(kAlertsCtx, kAP, "", &config)); },
       "alertConfigID is invalid because must be set"},
      {[&] { return status(c.AlertConfigurations->Create(kAlertsCtx, "", nullptr)); }, "groupID is invalid because must be set"},
      {[&] { return status(c.AlertConfigurations->Create(kAlertsCtx, kAP, nullptr)); },
       "createReq is invalid because cannot be nil"},
      {[&] { return status(c.Alerts->Acknowledge(kAlertsCtx, kAP, "a1", nullptr)); }, "params is invalid because must be set"},
      {[&] { return status(c.Alerts->Acknowledge(kAlertsCtx, kAP, "", nullptr)); }, "alertID is invalid because must be set"},
      {[&] { return status(c.Events->ListOrganizationEvents(kAlertsCtx, "", nullptr)); }, "orgID is invalid because must be set"},
      {[&] { return status(c.Events->GetProjectEvent(kAlertsCtx, kAP, "")); }, "eventID is invalid because must be set"},
  };
  for (const Case& tc : cases) {
    Status got = tc.call();
    // ASSERT stops here on success, because calling error() on a success would not be valid.
    ASSERT_FALSE(got.has_value()) << tc.message;
    EXPECT_EQ(got.error().Message(), tc.message);
  }
  // An empty log means that no refused call reached the transport.
  EXPECT_TRUE(fake.Requests().empty());
}

// Both lists get the same page with one "self" link. Only the alerts list copies the page's links
// into the Response; the events list leaves them empty.
TEST(AlertServices, AlertPagesCopyTheirLinksEventPagesDoNot) {
  AlertsFake fake;
  // The one canned answer serves both requests below.
  fake.Answer({200, R"({"links":[{"rel":"self","href":"h"}],"results":[],"totalCount":0})"});
  Response alerts_response, events_response;
  // Null options are accepted and send no query.
  ASSERT_TRUE(fake.client().Alerts->List(kAlertsCtx, kAP, nullptr, &alerts_response));
  ASSERT_TRUE(fake.client().Events->ListProjectEvents(kAlertsCtx, kAP, nullptr, &events_response));
  EXPECT_EQ(alerts_response.Links.size(), 1u);
  EXPECT_TRUE(events_response.Links.empty());
}

// Records whose encoding departs from the usual omit-when-zero rule, checked on the exact text
// they produce.
TEST(AlertRecords, EncodingRulesOfTheirOwn) {
  struct Case {
    std::string name;
    Result<std::string> encoded;
    std::string want;
  };
  Event from_answer;
  // The answer's "port" key is read into Port, but the encoder writes the same field back under
  // "Port", as the third case expects.
  ASSERT_TRUE(wire::Decode(R"({"id":"e1","port":27017})", from_answer));
  EXPECT_EQ(from_answer.Port, 27017);
  // A zero threshold is kept for MetricThreshold but dropped for Threshold. The string fields of
  // Event are written even when empty, with links as null, and an empty AcknowledgedUntil that is
  // present is still sent.
  const std::vector<Case> cases = {
      {"a zero metric threshold is sent", wire::EncodeBody(wire::RefOf(MetricThreshold{})), "{\"threshold\":0}\n"},
      {"a zero plain threshold is not", wire::EncodeBody(wire::RefOf(Threshold{})), "{}\n"},
      {"an answer's port is written back as Port", wire::EncodeBody(wire::RefOf(from_answer)),
       R"({"alertId":"","alertConfigId":"","created":"","eventTypeName":"","hostname":"","id":"e1","links":null,"Port":27017})" "\n"},
      {"a zero port is left out", wire::EncodeBody(wire::RefOf(Event{.ID = "e1"})),
       R"({"alertId":"","alertConfigId":"","created":"","eventTypeName":"","hostname":"","id":"e1","links":null})" "\n"},
      {"an empty end of acknowledgement is still sent",
       wire::EncodeBody(wire::RefOf(AcknowledgeRequest{.AcknowledgedUntil = ""})), "{\"acknowledgedUntil\":\"\"}\n"},
      {"an empty event page has no keys", wire::EncodeBody(wire::RefOf(EventResponse{})), "{}\n"},
  };
  for (const Case& tc : cases) {
    // SCOPED_TRACE names the failing case in any assertion message from this pass of the loop.
    SCOPED_TRACE(tc.name);
    ASSERT_TRUE(tc.encoded.has_value());
    EXPECT_EQ(*tc.encoded, tc.want);
  }
}

}  // namespace
}  // namespace tessocli::tesseracirra
