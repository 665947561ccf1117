// The process measurement records and the five process services against a
// fake service: the paths with their "host:port" segment, the query, and the
// checks that stop a call before it is sent.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"
#include "tesseracirra/process_measurements_service.h"

namespace tessocli::tesseracirra {
namespace {

// Counters pass 2^24 (where a 32-bit float rounds); whole and fractional
// values, a zero and an absent sample must all come back as they were sent.
TEST(DataPoints, ValuesReadAndWriteBackExactly) {
  // Each body is written in the exact form encoding produces, so a decode followed by an encode
  // must give the same text. 16777217 is 2^24+1, the first integer a 32-bit float cannot hold; 0
  // and null must stay distinct.
  const std::string_view bodies[] = {
      R"({"timestamp":"t","value":123456789012})",
      R"({"timestamp":"t","value":16777217})",
      R"({"timestamp":"t","value":12.5})",
      R"({"timestamp":"t","value":0.1})",
      R"({"timestamp":"t","value":0})",
      R"({"timestamp":"t","value":null})",
  };
  for (std::string_view body : bodies) {
    DataPoints point;
    ASSERT_TRUE(wire::Decode(body, point)) << body;
    // EncodeBody ends its text with a newline; value_or("") turns a failed encode into a mismatch
    // instead of an exception.
    EXPECT_EQ(wire::EncodeBody(wire::RefOf(point)).value_or(""), std::string(body) + "\n") << body;
  }
}

// Answers every request with one measurement.
struct MeasureFake : clitest::ClientFake<New, SetBaseURL> {
  // The canned answer carries a value above 2^24, so the first call also checks that decoding
  // keeps it exact.
  MeasureFake()
      : ClientFake(R"({"processId":"h:27017","measurements":[{"name":"BYTES","dataPoints":[{"value":123456789012}]}]})") {}
  // Collects the request targets in the order the fake received them.
  std::vector<std::string> targets() const {
    std::vector<std::string> targets;
    for (const auto& request : Requests()) targets.push_back(request.target);
    return targets;
  }
};

TEST(ProcessMeasurementServices, SendTheirPathsAndQueries) {
  MeasureFake fake;
  Client& c = fake.client();
  const Context ctx = Context::Background();
  ProcessMeasurementListOptions series;
  series.Granularity = "PT1M";
  series.Period = "P1D";
  series.M = {"OPCOUNTER_CMD", "CONNECTIONS"};
  ListOptions page;
  page.PageNum = 2;

  // Only this call's answer is inspected; the later calls only have to succeed.
  auto process = c.ProcessMeasurements->List(ctx, "p", "h", 27017, &series);
  ASSERT_TRUE(process) << process.error().Message();
  EXPECT_EQ(process->Measurements[0].DataPoints[0].Value, 123456789012.0);
  // The series do not check the port; the plain lists do.
  ASSERT_TRUE(c.ProcessMeasurements->List(ctx, "p", "h", 0, nullptr));
  ASSERT_TRUE(c.ProcessDisks->List(ctx, "p", "h", 27017, &page));
  ASSERT_TRUE(c.ProcessDiskMeasurements->List(ctx, "p", "h", 27017, "data", &series));
  ASSERT_TRUE(c.ProcessDatabases->List(ctx, "p", "h", 27017, nullptr));
  ASSERT_TRUE(c.ProcessDatabaseMeasurements->List(ctx, "p", "h", 27017, "sales", &series));

  const std::string root = "/api/cirra/v1.0/groups/p/processes/h:";
  // Query keys come out as granularity, m, period, not in the order they were set, and each
  // element of M adds its own m= pair.
  const std::string query = "?granularity=PT1M&m=OPCOUNTER_CMD&m=CONNECTIONS&period=P1D";
  // The second target has no query because its options pointer was null; the disk list sends only
  // pageNum because ItemsPerPage 0 and IncludeCount false are left out.
  EXPECT_EQ(fake.targets(), (std::vector<std::string>{
                                root + "27017/measurements" + query,
                                root + "0/measurements",
                                root + "27017/disks?pageNum=2",
                                root + "27017/disks/data/measurements" + query,
                                root + "27017/databases",
                                root + "27017/databases/sales/measurements" + query,
                            }));
}

// Each case must fail with its own message, and no request may reach the fake.
TEST(ProcessMeasurementServices, RefuseBadArgumentsWithoutSending) {
  MeasureFake fake;
  Client& c = fake.client();
  const Context ctx = Context::Background();
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  // Turns any Result into a Status while keeping its error, so one Case type fits every service.
  auto status = [](auto result) -> Status { return result ? Status{} : Status(std::unexpected(result.error())); };
  // The cases cover every check: the project, host and hostName, the port at 0 and -1, and the
  // disk and database names.
  const Case cases[] = {
      {[&] { return status(c.ProcessMeasurements->List(ctx, "", "h", 1, nullptr)); },
       "groupID is invalid because must be set"},
      {[&] { return status(c.ProcessMeasurements->List(ctx, "p", "", 1, nullptr)); },
       "host is invalid because must be set"},
      {[&] { return status(c.ProcessDisks->List(ctx, "p", "h", 0, nullptr)); }, "port is invalid because must be valid"},
      {[&] { return status(c.ProcessDatabases->List(ctx, "p", "h", -1, nullptr)); },
       "port is invalid because must be valid"},
      {[&] { return status(c.ProcessDiskMeasurements->List(ctx, "p", "", 1, "d", nullptr)); },
       "hostName is invalid because must be set"},
      {[&] { return status(c.ProcessDiskMeasurements->List(ctx, "p", "h", 1, "", nullptr)); },
       "diskName is invalid because must be set"},
      {[&] { return status(c.ProcessDatabaseMeasurements->List(ctx, "p", "h", 1, "", nullptr)); },
       "databaseName is invalid because must be set"},
  };
  for (const Case& tc : cases) {
    const Status got = tc.call();
    ASSERT_FALSE(got) << tc.message;
    EXPECT_EQ(got.error().Message(), tc.message);
  }
  // Empty targets prove that each failing check stopped its call before sending.
  EXPECT_TRUE(fake.targets().empty());
}

}  // namespace
}  // namespace tessocli::tesseracirra
