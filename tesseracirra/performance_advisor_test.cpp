// The performance-advisor rows against a fake service: the query keys as the
// service spells them, the threshold switches without a body, the checks that
// stop a call, and the records whose encoding has a rule of its own.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"
#include "tesseracirra/performance_advisor_service.h"

namespace tessocli::tesseracirra {
namespace {

using AdvisorFake = clitest::ClientFake<New, SetBaseURL>;

// Every call in this file shares one background context.
const Context kAdvisorCtx = Context::Background();
// The advisor prefix for process db1.example:27017 in project p; the colon in the process name
// stays unescaped in the path.
const std::string kAdvisorProcess = "/api/cirra/v1.0/groups/p/processes/db1.example:27017/performanceAdvisor/";

TEST(PerformanceAdvisorService, SendsEachRowsRequest) {
  AdvisorFake fake;
  Client& c = fake.client();
  const std::string process = "db1.example:27017";
  // Since and Duration each become their own lower-case query key.
  const NamespaceOptions window{.Since = 1600000000000, .Duration = 60000};
  // Zero options send no query, as the bare slowQueryLogs line shows.
  const SlowQueryOptions noQuery{};
  // Only Since is set in the embedded window, so the query has since=5 and no duration key.
  const SlowQueryOptions lines{.Namespaces = "shop.orders", .NLogs = 20000, .NamespaceOptions = {.Since = 5}};
  // NExamples keeps its capitalised key, so it sorts first in the query.
  const SuggestedIndexOptions indexes{.NIndexes = 3, .NExamples = 5, .NamespaceOptions = window};
  ASSERT_TRUE(c.PerformanceAdvisor->GetNamespaces(kAdvisorCtx, "p", process, &window));
  // A null options pointer sends the same bare path as zero options do.
  ASSERT_TRUE(c.PerformanceAdvisor->GetNamespaces(kAdvisorCtx, "p", process, nullptr));
  ASSERT_TRUE(c.PerformanceAdvisor->GetSlowQueries(kAdvisorCtx, "p", process, &noQuery));
  ASSERT_TRUE(c.PerformanceAdvisor->GetSlowQueries(kAdvisorCtx, "p", process, &lines));
  ASSERT_TRUE(c.PerformanceAdvisor->GetSuggestedIndexes(kAdvisorCtx, "p", process, &indexes));
  // The threshold switches take only the project and send no body; enable is a POST and disable a
  // DELETE, both under managedSlowMs rather than under the process.
  ASSERT_TRUE(c.PerformanceAdvisor->EnableManagedSlowOperationThreshold(kAdvisorCtx, "p"));
  ASSERT_TRUE(c.PerformanceAdvisor->DisableManagedSlowOperationThreshold(kAdvisorCtx, "p"));
  // Capital letters sort before small ones, so NExamples leads the query.
  EXPECT_EQ(fake.RequestLines(), (std::vector<std::string>{
                                 "GET " + kAdvisorProcess + "namespaces?duration=60000&since=1600000000000",
                                 "GET " + kAdvisorProcess + "namespaces",
                                 "GET " + kAdvisorProcess + "slowQueryLogs",
                                 "GET " + kAdvisorProcess + "slowQueryLogs?nLogs=20000&namespaces=shop.orders&since=5",
                                 "GET " + kAdvisorProcess +
                                     "suggestedIndexes?NExamples=5&duration=60000&nIndexes=3&since=1600000000000",
                                 "POST /api/cirra/v1.0/groups/p/managedSlowMs/enable",
                                 "DELETE /api/cirra/v1.0/groups/p/managedSlowMs/disable",
                             }));
}

TEST(PerformanceAdvisorService, RefusesMissingArgumentsWithoutSending) {
  AdvisorFake fake;
  Client& c = fake.client();
  // Turns any result into a Status that keeps only its error, so rows with different answer types
  // fit one list.
  auto status = [](auto result) -> Status { return result ? Status{} : Status(std::unexpected(result.error())); };
  // Each case pairs a call with the parameter name that its error should report.
  const std::vector<std::pair<std::function<Status()>, std::string>> cases = {
      {[&] { return status(c.PerformanceAdvisor->GetNamespaces(kAdvisorCtx, "", "", nullptr)); }, "groupID"},
      {[&] { return status(c.PerformanceAdvisor->GetSlowQueries(kAdvisorCtx, "p", "", nullptr)); }, "processName"},
      {[&] { return status(c.PerformanceAdvisor->GetSuggestedIndexes(kAdvisorCtx, "p", "", nullptr)); },
       "processName"},
      {[&] { return c.PerformanceAdvisor->EnableManagedSlowOperationThreshold(kAdvisorCtx, ""); }, "groupID"},
      {[&] { return c.PerformanceAdvisor->DisableManagedSlowOperationThreshold(kAdvisorCtx, ""); }, "groupID"},
  };
  // The first case leaves both the project and the process empty, and the project is the one
  // reported.
  for (const auto& [call, name] : cases) {
    const Status got = call();
    ASSERT_FALSE(got) << name;
    // Every refusal uses the same pattern: the parameter name followed by "is invalid because must
    // be set".
    EXPECT_EQ(got.error().Message(), name + " is invalid because must be set");
  }
  // None of the refused calls reached the fake.
  EXPECT_TRUE(fake.RequestLines().empty());
}

// An answer with every part of a suggestion reads and writes back as it came:
// the index keys in order, predicates of any JSON, and figures written even
// when all are zero.
TEST(SuggestedIndexes, ReadAndWriteBack) {
  // The keys follow each record's field order, so the encoded text matches the input byte for
  // byte; the second operation has no raw text and no predicates, only an empty stats object.
  const std::string body =
      R"({"suggestedIndexes":[{"id":"i1","impact":["s1"],"namespace":"shop.orders","weight":12.5,)"
      R"("index":[{"customer":1},{"created":-1}]}],)"
      R"("shapes":[{"avgMs":42.5,"count":123456789012,"id":"s1","inefficiencyScore":7,"namespace":"shop.orders",)"
      R"("operations":[{"raw":"{}","stats":{"ms":3,"nReturned":1,"nScanned":9,"ts":1600000000000},)"
      R"("predicates":[{"find":{"customer":{"$eq":"x"}}}]},{"stats":{}}]}]})";
  SuggestedIndexes answer;
  // Predicates of any shape decode into maps of wire::Any.
  ASSERT_TRUE(wire::Decode(body, answer));
  // The count is larger than 32 bits can hold, so it checks that the full 64-bit value survives.
  EXPECT_EQ(answer.Shapes[0].Count, 123456789012);
  // The second key of the index keeps its position and its -1 direction.
  EXPECT_EQ(answer.SuggestedIndexes[0].Index[1].at("created"), -1);
  // Encoding ends the body with a newline, and the all-zero stats are written back as {}.
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(answer)).value_or(""), body + "\n");
}

}  // namespace
}  // namespace tessocli::tesseracirra
