// Integer flags and the port of a process name take any 64-bit value and send
// it unchanged; 2^31 and beyond is where a narrower reading would fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/clitest/cases.h"

namespace tessocli::clitest {
namespace integer_width_e2e {

// Cluster list and create use v1.5; the other cirra calls here use v1.0.
const std::string kCloud = std::string("/api/cirra/v1.5/groups/") + kProject;
const std::string kCloudV1 = std::string("/api/cirra/v1.0/groups/") + kProject;
const std::string kManager = std::string("/api/public/v1.0/groups/") + kProject;
// The label every cluster create sends; it is part of the expected request body.
const std::string kToolLabel = R"({"key":"Infrastructure Tool","value":"tessoCLI"})";

// 2147483648 is 2^31 and 4294967296 is 2^32, both past the largest 32-bit signed value,
// 2147483647. 9223372036854775807 is the largest 64-bit signed value, and one more is the single
// case that must fail. A go-template of "ok" keeps the answer out of the output, so only the sent
// request is compared.
TEST(IntegerWidth, ValuesBeyond32BitsAreSentUnchanged) {
  const std::string schedule = kManager + "/backupConfigs/c1/snapshotSchedule";
  // In the paging case, --limit becomes itemsPerPage and --page becomes pageNum. For maintenance
  // windows, negative values pass unchanged as well, so -3000000000 is sent as given.
  const std::vector<Case> cases = {
      {"list paging", Under("cirra", {"clusters", "list", "--page", "3000000000", "--limit", "9223372036854775807", "-o", "go-template=ok"}),
       {{"GET", kCloud + "/clusters", {200, R"({"results":[]})"}}},
       {{"GET", kCloud + "/clusters?itemsPerPage=9223372036854775807&pageNum=3000000000", ""}},
       "ok"},
      {"process port", Under("cirra", {"metrics", "processes", "h:2147483648", "--granularity", "PT1M", "-o", "go-template=ok"}),
       {{"GET", kCloudV1 + "/processes/h:2147483648/measurements", {200, "{}"}}},
       {{"GET", kCloudV1 + "/processes/h:2147483648/measurements?granularity=PT1M", ""}}, "ok"},
      {"process port of a disk list", Under("cirra", {"metrics", "disks", "list", "h:4294967296", "-o", "go-template=ok"}),
       {{"GET", kCloudV1 + "/processes/h:4294967296/disks", {200, "{}"}}},
       {{"GET", kCloudV1 + "/processes/h:4294967296/disks", ""}}, "ok"},
      {"maintenance window",
       Under("cirra", {"maintenanceWindows", "update", "--dayOfWeek", "3000000000", "--hourOfDay", "-3000000000"}),
       {{"PATCH", kCloudV1 + "/maintenanceWindow", {200, "{}"}}},
       {{"PATCH", kCloudV1 + "/maintenanceWindow",
         R"({"dayOfWeek":3000000000,"hourOfDay":-3000000000,"startASAP":false})" "\n"}},
       "Maintenance window updated.\n"},
      {"access log lines", Under("cirra", {"accessLogs", "list", "--clusterName", "c1", "--nLog", "3000000000", "-o", "go-template=ok"}),
       {{"GET", kCloudV1 + "/dbAccessHistory/clusters/c1", {200, R"({"accessLogs":[]})"}}},
       {{"GET", kCloudV1 + "/dbAccessHistory/clusters/c1?nLogs=3000000000", ""}}, "ok"},
      {"cluster members and shards",
       Under("cirra", {"clusters", "create", "c1", "--provider", "AWS", "--region", "US_EAST_1", "--tier", "M10",
                       "--tdbVersion", "6.0", "--members", "3000000000", "--shards", "2147483648"}),
       {{"POST", kCloud + "/clusters", {201, R"({"name":"c1"})"}}},
       {{"POST", kCloud + "/clusters",
         R"({"clusterType":"REPLICASET","diskSizeGB":2,"groupId":")" + std::string(kProject) + R"(","labels":[)" +
             kToolLabel +
             R"(],"tesseraMajorVersion":"6.0","name":"c1","replicationSpecs":[{"numShards":2147483648,)"
             R"("zoneName":"Zone 1","regionConfigs":[{"electableSpecs":{"instanceSize":"M10","nodeCount":3000000000},)"
             R"("readOnlySpecs":{"instanceSize":"M10","nodeCount":0},"priority":7,"providerName":"AWS",)"
             R"("regionName":"US_EAST_1"}]}]})"
             "\n"}},
       "Deploying cluster 'c1'.\n"},
      {"snapshot schedule",
       Under("corvane", {"backups", "snapshots", "schedule", "update", "--clusterId", "c1",
                         "--dailySnapshotRetentionDays", "3000000000", "--referenceHourOfDay", "4294967296"}),
       {{"PATCH", schedule, {200, "{}"}}},
       {{"PATCH", schedule,
         std::string(R"({"clusterId":"c1","groupId":")") + kProject +
             R"(","dailySnapshotRetentionDays":3000000000,"pointInTimeWindowHours":0,)"
             R"("referenceHourOfDay":4294967296,"referenceMinuteOfHour":0})" "\n"}},
       "Snapshot schedule updated.\n"},
      {"beyond 64 bits is out of range", Under("cirra", {"clusters", "list", "--page", "9223372036854775808"}), {},
       {}, "", 1,
       "Error: invalid argument \"9223372036854775808\" for \"--page\" flag: parsing \"9223372036854775808\": "
       "value out of range\n"},
  };
  // Every case runs with the project kProject, the one the expected paths are built from.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace integer_width_e2e
}  // namespace tessocli::clitest
