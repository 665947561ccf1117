// The manager `metrics` commands as the built program against a fake service
// that demands digest authentication, under both manager trees: the
// measurement query, the tables and the failures before any request.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

const std::string kHost = std::string("/api/public/v1.0/groups/") + kProject + "/hosts/h1";

// One series with a value, a missing value and a zero; one without points.
const std::string kSeries =
    R"("measurements":[{"name":"CONNECTIONS","units":"SCALAR","dataPoints":[)"
    R"({"timestamp":"2026-01-01T00:00:00Z","value":12.5},{"timestamp":"2026-01-01T00:01:00Z","value":null},)"
    R"({"timestamp":"2026-01-01T00:02:00Z","value":0}]},{"name":"OPCOUNTER_CMD","units":"SCALAR_PER_SECOND"}])";
// Rows end in a cell of their own, padded like the others; the blank after
// each measurement (one for a host, two for a partition or database) joins
// the last cell. A present 0 is a value, a null none.
const std::string kHostTable =
    "NAME          UNITS    TIMESTAMP                    VALUE    \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:00:00Z         12.5     \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:01:00Z         N/A      \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:02:00Z         0 \n";
const std::string kMemberTable =
    "NAME          UNITS    TIMESTAMP                    VALUE     \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:00:00Z         12.5      \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:01:00Z         N/A       \n"
    "CONNECTIONS   SCALAR   2026-01-01T00:02:00Z         0  \n";

TEST(ManagerMetrics, CommandsSendTheMeasurementQueryAndPrintTheirTable) {
  const std::vector<Case> cases = {
      {"host series with every measurement option",
       Under("cv", {"metrics", "process", "h1", "--granularity", "PT1M", "--period", "P1D", "--type",
                    "CONNECTIONS,OPCOUNTER_CMD", "--type", "MEMORY_RESIDENT"}),
       {{"GET", kHost + "/measurements", {200, "{" + kSeries + "}"}}},
       {{"GET", kHost + "/measurements?granularity=PT1M&m=CONNECTIONS&m=OPCOUNTER_CMD&m=MEMORY_RESIDENT&period=P1D",
         ""}},
       kHostTable},
      {"ambrel, aliases, no granularity still sends the key",
       Under("ab", {"measurements", "processes", "h1", "--start", "2026-01-01T00:00:00Z", "--end",
                    "2026-01-02T00:00:00Z", "-o", "json-path=$.measurements[0].dataPoints[0].value"}),
       {{"GET", kHost + "/measurements", {200, "{" + kSeries + "}"}}},
       {{"GET", kHost + "/measurements?end=2026-01-02T00%3A00%3A00Z&granularity=&start=2026-01-01T00%3A00%3A00Z", ""}},
       "12.5\n"},
      {"partition series", Under("cv", {"metrics", "disks", "describe", "h1", "data", "--granularity", "PT5M",
                                        "--page", "2", "--limit", "3"}),
       {{"GET", kHost + "/disks/data/measurements", {200, R"({"partitionName":"data",)" + kSeries + "}"}}},
       {{"GET", kHost + "/disks/data/measurements?granularity=PT5M&itemsPerPage=3&pageNum=2", ""}}, kMemberTable},
      {"database series", Under("cv", {"metric", "database", "describe", "h1", "sales", "--granularity", "P1D"}),
       {{"GET", kHost + "/databases/sales/measurements", {200, R"({"databaseName":"sales",)" + kSeries + "}"}}},
       {{"GET", kHost + "/databases/sales/measurements?granularity=P1D", ""}}, kMemberTable},
      {"partitions of a host", Under("cv", {"measurements", "disk", "ls", "h1", "--limit", "5"}),
       {{"GET", kHost + "/disks", {200, R"({"results":[{"partitionName":"data"},{"partitionName":"journal"}],"totalCount":2})"}}},
       {{"GET", kHost + "/disks?itemsPerPage=5", ""}}, "\ndata\njournal\n"},
      {"databases of a host under ambrel", Under("ab", {"metrics", "databases", "list", "h1"}),
       {{"GET", kHost + "/databases", {200, R"({"results":[{"databaseName":"admin"},{"databaseName":"sales"}]})"}}},
       {{"GET", kHost + "/databases", ""}}, "\nadmin\nsales\n"},
      {"describe needs a granularity", Under("cv", {"metrics", "disks", "describe", "h1", "data"}), {}, {}, "", 1,
       "Error: required flag(s) \"granularity\" not set\n"},
      {"process takes no paging", Under("cv", {"metrics", "process", "h1", "--page", "2"}), {}, {}, "", 1,
       "Error: unknown flag: --page\n"},
      {"a host is needed", Under("cv", {"metrics", "process"}), {}, {}, "", 1,
       "Error: \"tessocli corvane metrics process\" requires 1 argument, received 0\n\n"
       "Usage:  tessocli corvane metrics process <ID> [flags]\n"},
      {"a project identifier must be 24 hexadecimal digits",
       Under("cv", {"metrics", "process", "h1", "--projectId", "nope"}), {}, {}, "", 1, "Error: the provided value 'nope' is not a valid Id\n"},
  };
  for (const Case& c : cases) RunCase(c, kProject);
}

// Counters pass 2^24; a sample of 123456789012 keeps every digit in JSON and
// in the table (whose numbers take the template's shortest form).
TEST(ManagerMetrics, LargeCountersComeBackWhole) {
  FakeService fake;
  fake.On("GET", kHost + "/measurements",
          {200, R"({"measurements":[{"name":"NETWORK_BYTES_IN","units":"BYTES","dataPoints":[)"
                R"({"timestamp":"2026-01-01T00:00:00Z","value":123456789012}]}]})"});
  CliSandbox sandbox(fake.BaseURL(), kProject);
  CliResult json = sandbox.Run(Under("cv", {"metrics", "process", "h1", "-o", "json"}));
  EXPECT_EQ(json.exit_status, 0) << json.err;
  EXPECT_NE(json.out.find("\"value\": 123456789012\n"), std::string::npos) << json.out;
  CliResult table = sandbox.Run(Under("cv", {"metrics", "process", "h1"}));
  EXPECT_EQ(table.exit_status, 0) << table.err;
  EXPECT_NE(table.out.find("2026-01-01T00:00:00Z         1.23456789012e+11"), std::string::npos) << table.out;
}

}  // namespace
}  // namespace tessocli::clitest
