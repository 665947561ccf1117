// The backups group of the management-server trees runs as the built program
// against a fake server that demands digest authentication: the requests each
// command sends, what it prints, and what it refuses before sending anything.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace {

// A cluster identifier in the shape the Id check accepts; the snapshot, restore and checkpoint
// lists check their cluster argument, so they get this rather than a short name like c1.
constexpr const char* kCluster = "6f3322d28b4f6b59a6508ef4";
// Prefix of the public-API project paths; the cloud-service test at the end builds its own path
// instead.
const std::string kGroups = std::string("/api/public/v1.0/groups/") + kProject;
// Cluster-scoped paths for snapshots, checkpoints and restore jobs, with the cluster given by
// identifier.
const std::string kClusterPath = kGroups + "/clusters/" + kCluster;

// Binds the project for every case; the qualified call reaches the two-argument form, which this
// one-argument overload hides inside the anonymous namespace.
void RunCase(const Case& c) { clitest::RunCase(c, kProject); }

// Prefixes the program's tree and group: {"config", "list"} becomes {"corvane", "backups",
// "config", "list"}.
std::vector<std::string> Backups(std::vector<std::string> args) {
  args.insert(args.begin(), {"corvane", "backups"});
  return args;
}

// Two configurations; the second has no storage engine, which leaves an empty cell in the table.
const std::string kConfigs =
    R"({"links":[],"results":[{"groupId":"5e2211c17a3e5a48f5497de3","clusterId":"c1","statusName":"STARTED",)"
    R"("storageEngineName":"WIRED_TIGER"},{"groupId":"5e2211c17a3e5a48f5497de3","clusterId":"c2",)"
    R"("statusName":"INACTIVE"}],"totalCount":2})";
// A schedule reused as the describe answer and as the reply to updates, whose printed message is
// the same either way.
const std::string kSchedule =
    R"({"clusterId":"c1","groupId":"5e2211c17a3e5a48f5497de3","monthlySnapshotRetentionMonths":13,)"
    R"("pointInTimeWindowHours":24,"snapshotIntervalHours":6})";
// Two restore jobs whose increments, 1 and 4, the template case prints.
const std::string kJobs =
    R"({"results":[{"id":"j1","statusName":"FINISHED","timestamp":{"date":"2026-03-01T10:00:00Z","increment":1}},)"
    R"({"id":"j2","statusName":"IN_PROGRESS","timestamp":{"date":"2026-03-02T10:00:00Z","increment":4}}],"totalCount":2})";

// Each case serves its routes and expects the exact requests sent, bodies included, and the exact
// output.
TEST(CorvaneBackups, CommandsSendTheirRequestAndPrintTheirTable) {
  // Each column is as wide as its widest cell plus three spaces: STATUS is padded to 11 for
  // INACTIVE's 8 letters, and c2's empty engine still leaves that padding after INACTIVE.
  const std::string configs_table =
      "PROJECT ID                 CLUSTER ID   STATUS     STORAGE ENGINE\n"
      "5e2211c17a3e5a48f5497de3   c1           STARTED    WIRED_TIGER\n"
      "5e2211c17a3e5a48f5497de3   c2           INACTIVE   \n";
  // Paging: page 2 and limit 5 become ?itemsPerPage=5&pageNum=2, page 0 and limit 0 send no query,
  // and limit 3 alone sends only itemsPerPage. config describe puts its argument into the path
  // with no Id check. Switches: --ssl sends sslEnabled true, while --ssl=false leaves the key out.
  // Repeated --excludedNamespace values are split on commas and joined, so a.b,a.c then d gives
  // three entries, and the password goes into the body as typed, angle brackets included.
  const std::vector<Case> cases = {
      {"config list with paging", Backups({"config", "list", "--page", "2", "--limit", "5"}),
       {{"GET", kGroups + "/backupConfigs", {200, kConfigs}}},
       {{"GET", kGroups + "/backupConfigs?itemsPerPage=5&pageNum=2", ""}}, configs_table},
      {"config list leaves paging to the server", Backups({"config", "ls", "--page", "0", "--limit", "0"}),
       {{"GET", kGroups + "/backupConfigs", {200, R"({"links":[],"results":[],"totalCount":0})"}}},
       {{"GET", kGroups + "/backupConfigs", ""}}, "PROJECT ID   CLUSTER ID   STATUS   STORAGE ENGINE\n"},
      {"config describe passes any cluster text", Backups({"config", "get", "not-an-id"}),
       {{"GET", kGroups + "/backupConfigs/not-an-id",
         {200, R"({"groupId":"5e2211c17a3e5a48f5497de3","clusterId":"not-an-id","statusName":"STARTED"})"}}},
       {{"GET", kGroups + "/backupConfigs/not-an-id", ""}},
       "PROJECT ID                 CLUSTER ID   STATUS    STORAGE ENGINE\n"
       "5e2211c17a3e5a48f5497de3   not-an-id    STARTED   \n"},
      {"config update switches only on", Backups({"config", "update", "c1", "--ssl"}),
       {{"PATCH", kGroups + "/backupConfigs/c1", {200, "{}"}}},
       {{"PATCH", kGroups + "/backupConfigs/c1",
         std::string(R"({"groupId":")") + kProject + R"(","clusterId":"c1","sslEnabled":true})" "\n"}},
       "Backup Configuration updated.\n"},
      {"config update with a switch off sends neither key", Backups({"config", "update", "c1", "--ssl=false"}),
       {{"PATCH", kGroups + "/backupConfigs/c1", {200, "{}"}}},
       {{"PATCH", kGroups + "/backupConfigs/c1", std::string(R"({"groupId":")") + kProject + R"(","clusterId":"c1"})" "\n"}},
       "Backup Configuration updated.\n"},
      {"config update with every flag", Backups({"config", "update", "c1", "--status", "STARTED", "--storageEngine", "WT",
                                                 "--authMechanism", "SCRAM", "--username", "u", "--password", "p<w>",
                                                 "--syncSource", "h:1", "--encryption", "--provisioned",
                                                 "--excludedNamespace", "a.b,a.c", "--excludedNamespace", "d",
                                                 "--includedNamespace", "e"}),
       {{"PATCH", kGroups + "/backupConfigs/c1", {200, "{}"}}},
       {{"PATCH", kGroups + "/backupConfigs/c1",
         std::string(R"({"groupId":")") + kProject +
             R"(","clusterId":"c1","statusName":"STARTED","storageEngineName":"WT","authMechanismName":"SCRAM",)"
             R"("password":"p<w>","syncSource":"h:1","username":"u","excludedNamespaces":["a.b","a.c","d"],)"
             R"("includedNamespaces":["e"],"provisioned":true,"encryptionEnabled":true})" "\n"}},
       "Backup Configuration updated.\n"},
      {"snapshots list", Backups({"snapshots", "list", kCluster}),
       {{"GET", kClusterPath + "/snapshots",
         {200, R"({"results":[{"id":"s1","complete":true,"created":{"date":"2026-03-01T10:00:00Z","increment":1}},)"
               R"({"id":"s2","complete":false,"created":{"date":"2026-03-02T10:00:00Z","increment":2}}],"totalCount":2})"}}},
       {{"GET", kClusterPath + "/snapshots", ""}},
       "ID    CREATED                COMPLETE\n"
       "s1    2026-03-01T10:00:00Z   true\n"
       "s2    2026-03-02T10:00:00Z   false\n"},
      {"schedule describe ignores extra arguments", Backups({"snapshots", "schedule", "get", "extra", "--clusterId", "c1"}),
       {{"GET", kGroups + "/backupConfigs/c1/snapshotSchedule", {200, kSchedule}}},
       {{"GET", kGroups + "/backupConfigs/c1/snapshotSchedule", ""}},
       "PROJECT ID                 CLUSTER ID   MONTHLY SNAPSHOT RETENTION MONTHS   POINT IN TIME WINDOW HOURS\n"
       "5e2211c17a3e5a48f5497de3   c1           13                                  24\n"},
      {"schedule update writes the hour, minute and window as 0",
       Backups({"snapshots", "schedule", "update", "--clusterId", "c1"}),
       {{"PATCH", kGroups + "/backupConfigs/c1/snapshotSchedule", {200, kSchedule}}},
       {{"PATCH", kGroups + "/backupConfigs/c1/snapshotSchedule",
         std::string(R"({"clusterId":"c1","groupId":")") + kProject +
             R"(","pointInTimeWindowHours":0,"referenceHourOfDay":0,"referenceMinuteOfHour":0})" "\n"}},
       "Snapshot schedule updated.\n"},
      {"schedule update leaves out zero retentions and negative hours",
       Backups({"snapshots", "schedule", "update", "--clusterId", "c1", "--referenceHourOfDay", "-1",
                "--dailySnapshotRetentionDays", "0", "--snapshotIntervalHours", "6", "--referenceTimeZoneOffset",
                "+0100", "--monthlySnapshotRetentionMonths", "12"}),
       {{"PATCH", kGroups + "/backupConfigs/c1/snapshotSchedule", {200, kSchedule}}},
       {{"PATCH", kGroups + "/backupConfigs/c1/snapshotSchedule",
         std::string(R"({"clusterId":"c1","groupId":")") + kProject +
             R"(","referenceTimeZoneOffset":"+0100","monthlySnapshotRetentionMonths":12,"pointInTimeWindowHours":0,)"
             R"("referenceMinuteOfHour":0,"snapshotIntervalHours":6})" "\n"}},
       "Snapshot schedule updated.\n"},
      {"checkpoints list", Backups({"checkpoints", "ls", kCluster, "--limit", "3"}),
       {{"GET", kClusterPath + "/checkpoints",
         {200, R"({"results":[{"id":"cp1","timestamp":"2026-03-01T10:00:00Z","restorable":true,)"
               R"("parts":[{"replicaSetName":"rs0","typeName":"REPLICA_SET","shardName":"sh0","tokenDiscovered":true}]}]})"}}},
       {{"GET", kClusterPath + "/checkpoints?itemsPerPage=3", ""}},
       "ID    TIMESTAMP\ncp1   2026-03-01T10:00:00Z\n"},
      {"restores list", Backups({"restores", "list", kCluster}), {{"GET", kClusterPath + "/restoreJobs", {200, kJobs}}},
       {{"GET", kClusterPath + "/restoreJobs", ""}},
       "ID    TIMESTAMP              STATUS\n"
       "j1    2026-03-01T10:00:00Z   FINISHED\n"
       "j2    2026-03-02T10:00:00Z   IN_PROGRESS\n"},
  };
  // Schedule update: with only --clusterId the window, hour and minute go as 0; a negative hour
  // and a zero daily retention are left out, while interval 6 and monthly 12 are sent, in a fixed
  // order of the body's own rather than the flags' order. schedule describe ignores its extra
  // positional argument.
  for (const Case& c : cases) RunCase(c);
}

TEST(CorvaneBackups, OutputFormatsApplyToListsAndDescribes) {
  const std::vector<Case> cases = {
      {"config list as json", Backups({"config", "list", "-o", "json"}),
       {{"GET", kGroups + "/backupConfigs",
         {200, R"({"results":[{"clusterId":"c1","sslEnabled":false,"excludedNamespaces":["a<b"]}],"totalCount":1})"}}},
       {{"GET", kGroups + "/backupConfigs", ""}},
       "{\n  \"links\": null,\n  \"results\": [\n    {\n      \"clusterId\": \"c1\",\n      \"excludedNamespaces\": [\n"
       "        \"a\\u003cb\"\n      ],\n      \"sslEnabled\": false\n    }\n  ],\n  \"totalCount\": 1\n}\n"},
      {"config describe by template", Backups({"config", "describe", "c1", "-o", "go-template={{.ClusterID}} {{.SSLEnabled}}"}),
       {{"GET", kGroups + "/backupConfigs/c1", {200, R"({"clusterId":"c1","sslEnabled":true})"}}},
       {{"GET", kGroups + "/backupConfigs/c1", ""}}, "c1 true"},
      {"schedule by json path", Backups({"snapshots", "schedule", "describe", "--clusterId", "c1", "-o",
                                         "json-path=$.snapshotIntervalHours"}),
       {{"GET", kGroups + "/backupConfigs/c1/snapshotSchedule", {200, kSchedule}}},
       {{"GET", kGroups + "/backupConfigs/c1/snapshotSchedule", ""}}, "6\n"},
      {"snapshot parts by template", Backups({"snapshots", "list", kCluster, "-o",
                                              "go-template={{range .Results}}{{range .Parts}}{{.ReplicaSetName}}/{{.TessodVersion}} {{end}}{{end}}"}),
       {{"GET", kClusterPath + "/snapshots",
         {200, R"({"results":[{"id":"s1","parts":[{"replicaSetName":"rs0","tessodVersion":"6.0.1","clusterId":"x"}]}]})"}}},
       {{"GET", kClusterPath + "/snapshots", ""}}, "rs0/6.0.1 "},
      {"checkpoints by json path", Backups({"checkpoints", "list", kCluster, "-o", "json-path=$.results[*].parts[0].shardName"}),
       {{"GET", kClusterPath + "/checkpoints",
         {200, R"({"results":[{"id":"cp1","parts":[{"replicaSetName":"rs0","shardName":"sh0"}]}]})"}}},
       {{"GET", kClusterPath + "/checkpoints", ""}}, "[sh0]\n"},
      {"restores by template", Backups({"restores", "list", kCluster, "-o",
                                        "go-template={{range .Results}}{{.ID}}@{{.Timestamp.Increment}} {{end}}"}),
       {{"GET", kClusterPath + "/restoreJobs", {200, kJobs}}}, {{"GET", kClusterPath + "/restoreJobs", ""}},
       "j1@1 j2@4 "},
  };
  for (const Case& c : cases) RunCase(c);
}

// Every key each record models comes back out with -o json, and a template
// reaches the fields the default tables leave out.
TEST(CorvaneBackups, ListsAndDescribesPrintEveryKeyAsJsonAndByTemplate) {
  // A configuration with every key filled in; the template reads two that the table leaves out.
  const std::string config =
      R"({"groupId":"5e2211c17a3e5a48f5497de3","clusterId":"c1","statusName":"STARTED","storageEngineName":"WT",)"
      R"("authMechanismName":"SCRAM","password":"p","syncSource":"h:1","username":"u","excludedNamespaces":["a.b"],)"
      R"("includedNamespaces":["c"],"provisioned":true,"encryptionEnabled":false,"sslEnabled":true})";
  // One part with every key, shared by the snapshot and the checkpoint.
  const std::string part =
      R"({"replicaSetName":"rs0","typeName":"REPLICA_SET","clusterId":"x","compressionSetting":"GZIP","dataSizeBytes":1,)"
      R"("encryptionEnabled":false,"fileSizeBytes":2,"masterKeyUUID":"k","tessodVersion":"6.0.1","storageSizeBytes":3,)"
      R"("shardName":"sh0","tokenDiscovered":true,"tokenTimestamp":{"date":"d","increment":4}})";
  // A links array given to every record and page, so each record's links field is filled.
  const std::string links = R"("links":[{"rel":"self","href":"h"}])";
  // A snapshot with its nested records: the namespace filter, a missing shard and the part; the
  // template reaches the first two.
  const std::string snapshot =
      R"({"clusterId":"x","complete":true,"created":{"date":"d1","increment":1},"doNotDelete":false,"expires":"e",)"
      R"("groupId":"g","id":"s1","isPossiblyInconsistent":true,"lastOplogAppliedTimestamp":{"date":"d2","increment":2},)" +
      links + R"(,"namespaceFilterList":{"filterList":["a.b"],"filterType":"EXCLUDE"},)"
      R"("missingShards":[{"id":"m","groupId":"g","typeName":"SHARD","clusterName":"cn","shardName":"sh1",)"
      R"("replicaSetName":"rs1","lastHeartbeat":"t"}],"parts":[)" + part + "]}";
  // A checkpoint with links and the same part; the template prints each part's shard name and
  // token increment, here sh0@4.
  const std::string checkpoint = R"({"clusterId":"x","completed":"c","groupId":"g","id":"cp1",)" + links +
                                 R"(,"parts":[)" + part + R"(],"restorable":true,"started":"s","timestamp":"t"})";
  // A restore job with nested delivery and hashes; the template prints the delivery URL and the
  // first hash.
  const std::string job =
      R"({"batchId":"b","clusterId":"x","created":"c","clusterName":"cn","delivery":{"expires":"e","expirationHours":2,)"
      R"("maxDownloads":3,"methodName":"HTTP","statusName":"READY","url":"https://d","targetClusterId":"tc",)"
      R"("targetClusterName":"tn","targetGroupId":"tg"},"encryptionEnabled":true,"groupId":"g",)"
      R"("hashes":[{"typeName":"SHA1","fileName":"f","hash":"h"}],"id":"j1",)" + links +
      R"(,"masterKeyUUID":"k","snapshotId":"s1","statusName":"FINISHED","pointInTime":false,)"
      R"("timestamp":{"date":"d","increment":1}})";
  // Wraps one item as a one-entry page: page(config) gives links, results holding only config, and
  // totalCount 1.
  auto page = [&](const std::string& item) { return "{" + links + R"(,"results":[)" + item + R"(],"totalCount":1})"; };
  // Each template reaches fields no default table shows; in the schedule case ReferenceHourOfDay 0
  // still prints as 0, giving 0:30.
  const std::vector<PrintCase> cases = {
      {"config list", Backups({"config", "list"}), {"GET", kGroups + "/backupConfigs", {200, page(config)}},
       "{{range .Results}}{{.Username}} {{.IncludedNamespaces}}{{end}}", "u [c]"},
      {"config describe", Backups({"config", "describe", "c1"}), {"GET", kGroups + "/backupConfigs/c1", {200, config}},
       "{{.SyncSource}} {{.Provisioned}}", "h:1 true"},
      {"schedule describe", Backups({"snapshots", "schedule", "describe", "--clusterId", "c1"}),
       {"GET", kGroups + "/backupConfigs/c1/snapshotSchedule",
        {200, R"({"clusterId":"c1","groupId":"g","referenceTimeZoneOffset":"+0000","dailySnapshotRetentionDays":7,)"
              R"("clusterCheckpointIntervalMin":15,)" + links + R"(,"monthlySnapshotRetentionMonths":13,)"
              R"("pointInTimeWindowHours":24,"referenceHourOfDay":0,"referenceMinuteOfHour":30,"snapshotIntervalHours":6,)"
              R"("snapshotRetentionDays":2,"weeklySnapshotRetentionWeeks":4})"}},
       "{{.ReferenceHourOfDay}}:{{.ReferenceMinuteOfHour}}", "0:30"},
      {"snapshots list", Backups({"snapshots", "list", kCluster}), {"GET", kClusterPath + "/snapshots", {200, page(snapshot)}},
       "{{range .Results}}{{.NamespaceFilterList.FilterType}} {{(index .MissingShards 0).ShardName}}{{end}}", "EXCLUDE sh1"},
      {"checkpoints list", Backups({"checkpoints", "list", kCluster}),
       {"GET", kClusterPath + "/checkpoints", {200, page(checkpoint)}},
       "{{range .Results}}{{range .Parts}}{{.ShardName}}@{{.TokenTimestamp.Increment}}{{end}}{{end}}", "sh0@4"},
      {"restores list", Backups({"restores", "list", kCluster}), {"GET", kClusterPath + "/restoreJobs", {200, page(job)}},
       "{{range .Results}}{{.Delivery.URL}} {{(index .Hashes 0).Hash}}{{end}}", "https://d h"},
  };
  for (const PrintCase& c : cases) RunPrintCase(c, kProject);
}

// Each restore method takes its own flags, and only the chosen method's values reach the body.
TEST(CorvaneBackups, RestoresStartSendsOnlyTheChosenMethodsValues) {
  // The reply lists two jobs, and the success message quotes each id in order.
  const std::string created = R"({"results":[{"id":"j1"},{"id":"j2"}],"totalCount":2})";
  // Every case posts to the same path and gets the same reply.
  const Route start{"POST", kClusterPath + "/restoreJobs", {200, created}};
  // A download sends only its delivery values with the method name; --targetClusterId is accepted
  // but not sent, and a negative --oplogInc is dropped. An automated restore sends its target
  // inside delivery and the checkpoint under checkPointId; --oplogTs without --oplogInc is
  // dropped, while with both the timestamp goes as a string and the increment and point in time as
  // numbers. The json path then reads the reply's totalCount, 2.
  const std::vector<Case> cases = {
      {"download", Backups({"restores", "start", "HTTP", "--clusterId", kCluster, "--snapshotId", "s1", "--expires",
                            "2026-04-01", "--maxDownloads", "3", "--expirationHours", "2", "--targetClusterId", "tc"}),
       {start},
       {{"POST", kClusterPath + "/restoreJobs",
         R"({"delivery":{"expires":"2026-04-01","expirationHours":2,"maxDownloads":3,"methodName":"HTTP"},"snapshotId":"s1"})"
         "\n"}},
       "Created restore job(s): 'j1' 'j2'.\n"},
      {"download ignores a negative increment", Backups({"restores", "start", "HTTP", "--clusterId", kCluster,
                                                          "--oplogInc", "-1"}),
       {start}, {{"POST", kClusterPath + "/restoreJobs", R"({"delivery":{"methodName":"HTTP"}})" "\n"}},
       "Created restore job(s): 'j1' 'j2'.\n"},
      {"automated restore to a checkpoint; half an oplog point is not sent",
       Backups({"restores", "start", "AUTOMATED_RESTORE", "--clusterId", kCluster, "--targetProjectId", "tp",
                "--targetClusterId", "tc", "--checkpointId", "cp1", "--oplogTs", "1700000000"}),
       {start},
       {{"POST", kClusterPath + "/restoreJobs",
         R"({"checkPointId":"cp1","delivery":{"methodName":"AUTOMATED_RESTORE","targetClusterId":"tc","targetGroupId":"tp"}})"
         "\n"}},
       "Created restore job(s): 'j1' 'j2'.\n"},
      {"automated restore to an oplog point and a point in time",
       Backups({"restores", "start", "AUTOMATED_RESTORE", "--clusterId", kCluster, "--targetProjectId", "tp",
                "--targetClusterId", "tc", "--oplogTs", "1700000000", "--oplogInc", "7", "--pointInTimeUTCMillis",
                "1700000000123", "-o", "json-path=$.totalCount"}),
       {start},
       {{"POST", kClusterPath + "/restoreJobs",
         R"({"delivery":{"methodName":"AUTOMATED_RESTORE","targetClusterId":"tc","targetGroupId":"tp"},)"
         R"("oplogTs":"1700000000","oplogInc":7,"pointInTimeUTCMillis":1700000000123})" "\n"}},
       "2\n"},
  };
  for (const Case& c : cases) RunCase(c);
}

// Each refusal ends with status 1 and its message.
TEST(CorvaneBackups, RefusalsSendNothing) {
  // Flags tied to one method are refused for the other, and the message names the first refused
  // flag in the command's own check order: with --pointInTimeUTCMillis before --checkpointId on
  // the line, checkpointId is still named. The method check runs before the required-target check,
  // and the method must match exactly, with a suggestion printed otherwise. The cluster argument
  // of the snapshot, restore and checkpoint lists is checked as an Id, for checkpoints before the
  // project.
  const std::vector<Case> cases = {
      {"a download with an oplog timestamp", Backups({"restores", "start", "HTTP", "--clusterId", kCluster, "--oplogTs", "5"}),
       {}, {}, "", 1, "Error: 'oplogTs' can only be used with AUTOMATED_RESTORE\n"},
      {"the first refused flag is named", Backups({"restores", "start", "HTTP", "--clusterId", kCluster,
                                                    "--pointInTimeUTCMillis", "5", "--checkpointId", "cp"}),
       {}, {}, "", 1, "Error: 'checkpointId' can only be used with AUTOMATED_RESTORE\n"},
      {"an automated restore with a download limit",
       Backups({"restores", "start", "AUTOMATED_RESTORE", "--clusterId", kCluster, "--maxDownloads", "3",
                "--targetProjectId", "tp", "--targetClusterId", "tc"}),
       {}, {}, "", 1, "Error: 'maxDownloads' can only be used with HTTP\n"},
      {"the method check comes before the target check",
       Backups({"restores", "start", "AUTOMATED_RESTORE", "--clusterId", kCluster, "--expires", "x"}), {}, {}, "", 1,
       "Error: 'expires' can only be used with HTTP\n"},
      {"an automated restore needs its target", Backups({"restores", "start", "AUTOMATED_RESTORE", "--clusterId", kCluster}),
       {}, {}, "", 1, "Error: required flag(s) \"targetClusterId\", \"targetProjectId\" not set\n"},
      {"the method is compared exactly", Backups({"restores", "start", "http", "--clusterId", kCluster}), {}, {}, "", 1,
       "Error: invalid argument \"http\" for \"tessocli corvane backups restores start\"\n\n"
       "Did you mean this?\n\tHTTP\n\n"},
      {"a snapshot list needs a cluster identifier", Backups({"snapshots", "list", "c1"}), {}, {}, "", 1,
       "Error: the provided value 'c1' is not a valid Id\n"},
      {"a restore list needs a cluster identifier", Backups({"restores", "list", "c1"}), {}, {}, "", 1,
       "Error: the provided value 'c1' is not a valid Id\n"},
      {"the checkpoint cluster is checked before the project",
       Backups({"checkpoints", "list", "c1", "--projectId", "bad"}), {}, {}, "", 1,
       "Error: the provided value 'c1' is not a valid Id\n"},
      {"a schedule needs its cluster", Backups({"snapshots", "schedule", "describe"}), {}, {}, "", 1,
       "Error: required flag(s) \"clusterId\" not set\n"},
  };
  // Each case registers no route and expects no request.
  for (const Case& c : cases) RunCase(c);
}

// The document is written back whole with the host's entry added or removed,
// and the deployment page is named; a refused edit writes nothing.
TEST(CorvaneBackups, EnableAndDisableEditTheAutomationDocument) {
  // One backup entry for h0 and a key, kept, that the program does not model; enabling a host
  // copies the existing entry's name into the new one.
  const std::string document =
      R"({"version":3,"backupVersions":[{"name":"7.8.1.1109-1","hostname":"h0"}],"kept":{"a":1}})";
  struct HostCase {
    std::string name;
    std::vector<std::string> args;
    std::string backupVersions;  // as written; empty: nothing written
    std::string err;
  };
  // Enable adds an entry for a new host and refuses one already listed; disable removes the host's
  // entry, leaving an empty list, and refuses a host without one. The last case runs under ambrel,
  // which gives the same refusal.
  const std::vector<HostCase> cases = {
      {"enable adds the host", Backups({"enable", "h1"}),
       R"([{"name":"7.8.1.1109-1","hostname":"h0"},{"name":"7.8.1.1109-1","hostname":"h1"}])", ""},
      {"enable twice is refused", Backups({"enable", "h0"}), "", "Error: backup already enabled for 'h0'\n"},
      {"disable removes the host", Backups({"disable", "h0"}), "[]", ""},
      {"disable of a host without backup is refused", {"ambrel", "backups", "disable", "h9"}, "",
       "Error: no backup for 'h9'\n"},
  };
  // A new fake and sandbox per case, so each starts from the same document.
  for (const HostCase& c : cases) {
    SCOPED_TRACE(c.name);
    FakeService fake;
    fake.On("GET", kGroups + "/automationConfig", {200, document});
    fake.On("PUT", kGroups + "/automationConfig", {200, "{}"});
    CliSandbox sandbox(fake.BaseURL(), kProject);
    CliResult result = sandbox.Run(c.args);
    auto requests = fake.Requests();
    // Enable and disable read the document first, even when they then refuse.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "GET");
    // An empty expected list marks a refusal: exit status 1, the message, and no write after the
    // read.
    if (c.backupVersions.empty()) {
      EXPECT_EQ(result.exit_status, 1);
      EXPECT_EQ(result.err, c.err);
      EXPECT_EQ(requests.size(), 1u);
      continue;
    }
    EXPECT_EQ(result.exit_status, 0) << result.err;
    // The page named is under the fake's address, the URL the sandbox was given.
    EXPECT_EQ(result.out, "Changes are being applied, please check " + fake.BaseURL() + "v2/" + kProject +
                              "#deployment/topology for status\n");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "PUT");
    auto written = nlohmann::json::parse(requests[1].body);
    // Only backupVersions changes: the unmodelled kept and the version 3 go back as read, the
    // version not raised by the edit.
    EXPECT_EQ(written["backupVersions"], nlohmann::json::parse(c.backupVersions));
    EXPECT_EQ(written["kept"], nlohmann::json::parse(R"({"a":1})"));
    EXPECT_EQ(written["version"], 3);
  }
}

// A service value at the top level of the configuration wins over the one the
// group root sets: continuous backup then goes to the cloud service, and the
// project's backup configuration is refused before anything is sent.
TEST(CorvaneBackups, ATopLevelServiceDecidesWhereTheRequestGoes) {
  FakeService fake;
  // The cloud service's checkpoint path, which differs in API root and last segment from the
  // public-API path the other checkpoint cases use.
  const std::string checkpoints = std::string("/api/cirra/v1.0/groups/") + kProject + "/clusters/" + kCluster +
                                  "/backupCheckpoints";
  fake.On("GET", checkpoints, {200, R"({"results":[{"id":"cp1","timestamp":"t"}]})"});
  // The file written next sets service at the top level, above a [default] profile with the fake's
  // keys and URL.
  CliSandbox sandbox(fake.BaseURL(), kProject);
  // Read before tessocli.toml, and parsed as TOML all the same.
  sandbox.WriteFile("config/tessocli.json", std::string("service = \"cloud\"\n[default]\n") +
                                                "  public_api_key = \"" + FakeService::kPublicKey + "\"\n" +
                                                "  private_api_key = \"" + FakeService::kPrivateKey + "\"\n" +
                                                "  corvane_url = \"" + fake.BaseURL() + "\"\n");
  // The checkpoint list goes to the cloud path and prints the same table.
  CliResult listed = sandbox.Run(Backups({"checkpoints", "list", kCluster, "--projectId", kProject}));
  EXPECT_EQ(listed.exit_status, 0) << listed.err;
  EXPECT_EQ(listed.out, "ID    TIMESTAMP\ncp1   t\n");
  // The backup configuration list is refused under this service.
  CliResult refused = sandbox.Run(Backups({"config", "list", "--projectId", kProject}));
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "Error: unsupported service: cloud\n");
  // Only the checkpoint request reached the fake.
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.Requests()[0].target, checkpoints);
}

}  // namespace
}  // namespace tessocli::clitest
