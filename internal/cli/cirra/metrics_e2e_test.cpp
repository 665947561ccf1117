// The cirra `metrics` commands as the built program against a fake service
// that demands digest authentication: the process named "hostname:port", the
// measurement query, the tables, and the failures before any request.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace {

// Project ID used in every request path and handed to RunCase.
constexpr const char* kMetricsProject = "5e2211c17a3e5a48f5497de3";
// The process path for h1:27017; the series, disks and databases routes extend it.
const std::string kProcess = std::string("/api/cirra/v1.0/groups/") + kMetricsProject + "/processes/h1:27017";

// A large counter, a missing value and a zero; one series without points.
const std::string kProcessSeries =
    R"("measurements":[{"name":"NETWORK_BYTES_IN","units":"BYTES","dataPoints":[)"
    R"({"timestamp":"2026-01-01T00:00:00Z","value":123456789012},{"timestamp":"2026-01-01T00:01:00Z","value":null},)"
    R"({"timestamp":"2026-01-01T00:02:00Z","value":0}]},{"name":"CONNECTIONS","units":"SCALAR"}])";

// Prepends "metrics" and places the arguments under the cirra command.
std::vector<std::string> Metrics(std::vector<std::string> args) {
  args.insert(args.begin(), "metrics");
  return Under("cirra", std::move(args));
}

// Each case serves canned routes and checks the exact requests made and the printed output.
TEST(CirraMetrics, CommandsSendTheirQueryAndPrintTheirTable) {
  // The first case shows --page becoming pageNum and --limit becoming itemsPerPage. Every --type
  // value, whether from a comma list or a repeat, becomes its own m parameter. Its table prints
  // the large counter as 1.23456789012e+11, a null value as N/A, and no row for the series without
  // points. The second case shows "+27017" reaching the path as 27017, an empty --granularity
  // still sent, and the counter kept whole in JSON.
  const std::vector<Case> cases = {
      {"process series with every measurement option",
       Metrics({"processes", "h1:27017", "--granularity", "PT1M", "--period", "P1D", "--type",
                "OPCOUNTER_CMD,CONNECTIONS", "--type", "MEMORY_RESIDENT", "--page", "2", "--limit", "3"}),
       {{"GET", kProcess + "/measurements", {200, "{" + kProcessSeries + "}"}}},
       {{"GET",
         kProcess + "/measurements?granularity=PT1M&itemsPerPage=3&m=OPCOUNTER_CMD&m=CONNECTIONS&m=MEMORY_RESIDENT"
                    "&pageNum=2&period=P1D",
         ""}},
       "NAME               UNITS   TIMESTAMP                    VALUE               \n"
       "NETWORK_BYTES_IN   BYTES   2026-01-01T00:00:00Z         1.23456789012e+11   \n"
       "NETWORK_BYTES_IN   BYTES   2026-01-01T00:01:00Z         N/A                 \n"
       "NETWORK_BYTES_IN   BYTES   2026-01-01T00:02:00Z         0 \n"},
      {"a large counter comes back whole as json",
       Metrics({"process", "h1:+27017", "--granularity", "", "-o", "json"}),
       {{"GET", kProcess + "/measurements",
         {200, R"({"measurements":[{"name":"N","units":"BYTES",)"
               R"("dataPoints":[{"timestamp":"t","value":123456789012}]}]})"}}},
       {{"GET", kProcess + "/measurements?granularity=", ""}},
       "{\n  \"end\": \"\",\n  \"granularity\": \"\",\n  \"groupId\": \"\",\n  \"hostId\": \"\",\n"
       "  \"measurements\": [\n    {\n      \"dataPoints\": [\n        {\n          \"timestamp\": \"t\",\n"
       "          \"value\": 123456789012\n        }\n      ],\n      \"name\": \"N\",\n      \"units\": \"BYTES\"\n"
       "    }\n  ],\n  \"processId\": \"\",\n  \"start\": \"\"\n}\n"},
      {"partition series", Metrics({"disks", "describe", "h1:27017", "data", "--granularity", "PT5M"}),
       {{"GET", kProcess + "/disks/data/measurements",
         {200, R"({"partitionName":"data","measurements":[{"name":"DISK_USED","units":"BYTES","dataPoints":[)"
               R"({"timestamp":"t1","value":2.5}]}]})"}}},
       {{"GET", kProcess + "/disks/data/measurements?granularity=PT5M", ""}},
       "NAME        UNITS   TIMESTAMP         VALUE     \n"
       "DISK_USED   BYTES   t1                2.5\n"},
      // A series without points prints the heading alone.
      {"database series", Metrics({"databases", "describe", "h1:27017", "sales", "--granularity", "P1D"}),
       {{"GET", kProcess + "/databases/sales/measurements",
         {200, R"({"databaseName":"sales","measurements":[{"name":"DATABASE_DATA_SIZE","units":"BYTES"}]})"}}},
       {{"GET", kProcess + "/databases/sales/measurements?granularity=P1D", ""}}, "NAME   UNITS   TIMESTAMP         VALUE  \n"},
      {"partitions of a process", Metrics({"disks", "ls", "h1:27017", "--limit", "5"}),
       {{"GET", kProcess + "/disks", {200, R"({"results":[{"partitionName":"data"},{"partitionName":"journal"}]})"}}},
       {{"GET", kProcess + "/disks?itemsPerPage=5", ""}}, "\ndata\njournal\n"},
      {"databases of a process", Metrics({"databases", "list", "h1:27017"}),
       {{"GET", kProcess + "/databases", {200, R"({"results":[{"databaseName":"admin"}],"totalCount":1})"}}},
       {{"GET", kProcess + "/databases", ""}}, "\nadmin\n"},
  };
  // Every case runs against the same project, whose ID is also in the request paths.
  for (const Case& c : cases) RunCase(c, kMetricsProject);
}

TEST(CirraMetrics, BadArgumentsAndManagerServicesSendNothing) {
  // "::1:27017" splits into four parts and fails the two-part check. "h1" without --granularity
  // shows the required-flag check running before the address is parsed. Port 0 passes
  // ParseProcessAddress, so the list's error for it comes from a later check.
  const std::vector<Case> cases = {
      {"no colon", Metrics({"processes", "h1", "--granularity", "PT1M"}), {}, {}, "", 1,
       "Error: expected hostname:port, got [h1]\n"},
      {"an address with a port", Metrics({"disks", "list", "::1:27017"}), {}, {}, "", 1,
       "Error: expected hostname:port, got [  1 27017]\n"},
      {"a port that is no number", Metrics({"databases", "describe", "h1:x1", "db", "--granularity", "PT1M"}), {}, {},
       "", 1, "Error: invalid port number, got x1\n"},
      {"granularity is checked before the address", Metrics({"processes", "h1"}), {}, {}, "", 1,
       "Error: required flag(s) \"granularity\" not set\n"},
      {"the plain lists refuse port 0", Metrics({"disks", "list", "h1:0"}), {}, {}, "", 1,
       "Error: port is invalid because must be valid\n"},
  };
  for (const Case& c : cases) RunCase(c, kMetricsProject);
  // With the service set to "corvane" in the configuration, a well-formed command still fails with
  // exit 1 and makes no request.
  Case manager{"a manager service is unsupported", Metrics({"processes", "h1:27017", "--granularity", "PT1M"}), {},
               {}, "", 1, "Error: unsupported service: corvane\n"};
  RunCase(manager, kMetricsProject, {}, "  service = \"corvane\"\n");
}

}  // namespace
}  // namespace tessocli::clitest
