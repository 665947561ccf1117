// The access-history rows against a fake service: the optional result filter
// in the query, the name escaped as one segment, the checks that stop a call
// before it is sent, and a null answer.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "tesseracirra/access_tracking_service.h"
#include "tesseracirra/client.h"

namespace tessocli::tesseracirra {
namespace {

using AccessFake = clitest::ClientFake<New, SetBaseURL>;

// One background context serves every call in these tests; none of them cancels or times out.
const Context kAccessCtx = Context::Background();
// Every expected target starts with this prefix, group p1 being the one each call passes.
const std::string kAccessHistory = "/api/cirra/v1.0/groups/p1/dbAccessHistory";

TEST(AccessTrackingService, SendsOnlyTheFiltersThatAreSet) {
  // The fake answers with this body; authResult false must come back as a present false, not as an
  // unset optional.
  AccessFake fake(R"({"accessLogs":[{"hostname":"h1","authResult":false,"ipAddress":"1.2.3.4"}]})");
  AccessTrackingService& access = *fake.client().AccessTracking;
  // Only AuthResult is set, so the query carries authResult=false alone, since a present false is
  // still sent.
  const AccessLogOptions failedOnly{.AuthResult = false};
  // Every filter set: the expected query lists the keys alphabetically (authResult, end,
  // ipAddress, nLogs, start), not in field order.
  const AccessLogOptions all{.Start = "1700000000000", .End = "1700000001000", .NLogs = 50,
                             .IPAddress = "1.2.3.4", .AuthResult = true};
  // Empty options add no query string at all, just as the null options pointer does.
  const AccessLogOptions none{};

  auto logs = access.ListByHostname(kAccessCtx, "p1", "h1.example.net", &failedOnly);
  ASSERT_TRUE(logs) << logs.error().Message();
  ASSERT_TRUE(logs->has_value());
  ASSERT_EQ((*logs)->AccessLogs.size(), 1u);
  EXPECT_EQ((*logs)->AccessLogs[0].AuthResult, std::optional<bool>(false));
  EXPECT_EQ((*logs)->AccessLogs[0].IPAddress, "1.2.3.4");
  // The cluster name is escaped as one path segment: the space becomes %20 and the slash %2F.
  ASSERT_TRUE(access.ListByCluster(kAccessCtx, "p1", "a b/c", &all));
  ASSERT_TRUE(access.ListByCluster(kAccessCtx, "p1", "c1", &none));
  ASSERT_TRUE(access.ListByHostname(kAccessCtx, "p1", "h1", nullptr));
  EXPECT_EQ(fake.Targets(), (std::vector<std::string>{
                                "GET " + kAccessHistory + "/processes/h1.example.net?authResult=false",
                                "GET " + kAccessHistory +
                                    "/clusters/a%20b%2Fc?authResult=true&end=1700000001000&ipAddress=1.2.3.4"
                                    "&nLogs=50&start=1700000000000",
                                "GET " + kAccessHistory + "/clusters/c1",
                                "GET " + kAccessHistory + "/processes/h1",
                            }));
}

TEST(AccessTrackingService, RefusesMissingNamesBeforeSending) {
  AccessFake fake;
  AccessTrackingService& access = *fake.client().AccessTracking;
  const AccessLogOptions none{};
  // Each case pairs a call with its message; with both names empty, the group is reported first.
  const std::vector<std::pair<std::function<Result<std::optional<AccessLogSettings>>()>, std::string>> cases = {
      {[&] { return access.ListByCluster(kAccessCtx, "", "", &none); }, "groupID is invalid because must be set"},
      {[&] { return access.ListByCluster(kAccessCtx, "p1", "", &none); }, "clusterName is invalid because must be set"},
      {[&] { return access.ListByHostname(kAccessCtx, "", "h1", &none); }, "groupID is invalid because must be set"},
      {[&] { return access.ListByHostname(kAccessCtx, "p1", "", &none); }, "hostname is invalid because must be set"},
      {[&] { return access.ListByHostname(kAccessCtx, "p1", "..", &none); },
       "hostname is invalid because cannot be a relative path segment"},
  };
  for (const auto& [call, message] : cases) {
    auto refused = call();
    ASSERT_FALSE(refused) << message;
    EXPECT_EQ(refused.error().Message(), message);
  }
  // No target recorded proves every refusal happened before anything was sent.
  EXPECT_TRUE(fake.Targets().empty());
}

TEST(AccessTrackingService, ANullOrEmptyAnswerIsNoRecord) {
  AccessFake fake;
  // Both a literal null and an empty body succeed with no record, rather than failing to decode.
  for (const std::string answer : {"null", ""}) {
    fake.Answer({200, answer});
    auto logs = fake.client().AccessTracking->ListByCluster(kAccessCtx, "p1", "c1", nullptr);
    ASSERT_TRUE(logs) << logs.error().Message();
    EXPECT_FALSE(logs->has_value()) << answer;
  }
  // An empty object, by contrast, gives a present record with every field at its default.
  fake.Answer({200, "{}"});
  auto empty = fake.client().AccessTracking->ListByHostname(kAccessCtx, "p1", "h1", nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, AccessLogSettings{});
}

}  // namespace
}  // namespace tessocli::tesseracirra
