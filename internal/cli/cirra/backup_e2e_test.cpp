// The cirra backups commands (snapshots and restore jobs) run as the built
// program against a fake service that demands digest authentication.
#include <gtest/gtest.h>

#include "internal/clitest/cases.h"
#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"

namespace tessocli::clitest {
namespace backups_e2e {

// Paths under cluster c1 in the project; the snapshots and restore jobs paths both hang off it.
const std::string kCluster = std::string("/api/cirra/v1.0/groups/") + kProject + "/clusters/c1";
const std::string kSnapshots = kCluster + "/backup/snapshots";
const std::string kRestoreJobs = kCluster + "/backup/restoreJobs";

// A full snapshot record; the list and describe tables print only some of its fields.
const std::string kSnapshot =
    R"({"id":"5f4007f327a3bd7b6f4103c5","snapshotType":"onDemand","type":"replicaSet","status":"completed",)"
    R"("description":"before upgrade","createdAt":"2026-01-02T03:04:05Z","expiresAt":"2026-01-03T03:04:05Z",)"
    R"("retentionInDays":1,"storageSizeBytes":1024})";
// A restore job whose snapshot ID is kSnapshot's and whose target is cluster c2.
const std::string kJob = R"({"id":"5f40083527a3bd7b6f4103c9","snapshotId":"5f4007f327a3bd7b6f4103c5",)"
                         R"("deliveryType":"automated","targetClusterName":"c2","expiresAt":"2026-02-01"})";

// Prepends "backups" to the arguments before placing them under the cirra tree.
std::vector<std::string> Backups(std::vector<std::string> args) {
  return Under("cirra", [&] {
    args.insert(args.begin(), "backups");
    return args;
  }());
}

TEST(CirraBackups, SnapshotCommandsSendTheirRequestAndPrintTheirText) {
  // A page with links, one result and a count; the table prints only the results.
  const std::string page = R"({"links":[{"rel":"self","href":"x"}],"results":[)" + kSnapshot + R"(],"totalCount":1})";
  const std::string table =
      "ID                         TYPE       STATUS      CREATED AT             EXPIRES AT\n"
      "5f4007f327a3bd7b6f4103c5   onDemand   completed   2026-01-02T03:04:05Z   2026-01-03T03:04:05Z\n";
  // One snapshot fetched by its ID, used by the describe case.
  const Route one{"GET", kSnapshots + "/5f4007f327a3bd7b6f4103c5", {200, kSnapshot}};
  // Paging flags become itemsPerPage and pageNum, and "snapshot" and "ls" are accepted spellings.
  // Create sends the default retention of 1, while retention 0 leaves the key out. Describe prints
  // a one-row table, and as json it keeps the nested members. A watch of a failed snapshot ends
  // after one request. A missing --clusterName fails before any request.
  const std::vector<Case> cases = {
      {"list with paging", Backups({"snapshots", "list", "c1", "--page", "2", "--limit", "3"}),
       {{"GET", kSnapshots, {200, page}}}, {{"GET", kSnapshots + "?itemsPerPage=3&pageNum=2", ""}}, table},
      {"list as json-path", Backups({"snapshot", "ls", "c1", "-o", "json-path=$.results[0].status"}),
       {{"GET", kSnapshots, {200, page}}}, {{"GET", kSnapshots, ""}}, "completed\n"},
      {"create keeps one day by default", Backups({"snapshots", "create", "c1", "--desc", "before upgrade"}),
       {{"POST", kSnapshots, {200, kSnapshot}}},
       {{"POST", kSnapshots, "{\"retentionInDays\":1,\"description\":\"before upgrade\"}\n"}},
       "Snapshot '5f4007f327a3bd7b6f4103c5' created.\n"},
      {"create with retention 0 leaves the key out",
       Backups({"snapshots", "take", "c1", "--desc", "d", "--retention", "0", "-o", "go-template={{.Status}}"}),
       {{"POST", kSnapshots, {200, kSnapshot}}}, {{"POST", kSnapshots, "{\"description\":\"d\"}\n"}}, "completed"},
      {"describe", Backups({"snapshots", "describe", "5f4007f327a3bd7b6f4103c5", "--clusterName", "c1"}), {one},
       {{"GET", kSnapshots + "/5f4007f327a3bd7b6f4103c5", ""}},
       "ID                         SNAPSHOT TYPE   TYPE         DESCRIPTION      EXPIRES AT\n"
       "5f4007f327a3bd7b6f4103c5   onDemand        replicaSet   before upgrade   2026-01-03T03:04:05Z\n"},
      {"describe as json", Backups({"snapshots", "describe", "s1", "--clusterName", "c1", "-o", "json"}),
       {{"GET", kSnapshots + "/s1", {200, R"({"id":"s1","status":"queued","members":[{"id":"m1"}]})"}}},
       {{"GET", kSnapshots + "/s1", ""}},
       "{\n  \"id\": \"s1\",\n  \"status\": \"queued\",\n  \"members\": [\n    {\n      \"id\": \"m1\"\n    }\n  ]\n}\n"},
      {"watch of a failed snapshot ends too", Backups({"snapshots", "watch", "s1", "--clusterName", "c1"}),
       {{"GET", kSnapshots + "/s1", {200, R"({"id":"s1","status":"failed"})"}}}, {{"GET", kSnapshots + "/s1", ""}},
       "\nSnapshot changes completed.\n"},
      {"describe needs the cluster", Backups({"snapshots", "describe", "s1"}), {}, {}, "", 1,
       "Error: required flag(s) \"clusterName\" not set\n"},
      {"delete with force", Backups({"snapshots", "rm", "s1", "--clusterName", "c1", "--force"}),
       {{"DELETE", kSnapshots + "/s1", {204, ""}}}, {{"DELETE", kSnapshots + "/s1", ""}}, "Snapshot 's1' deleted\n"},
      {"delete answered no", Backups({"snapshots", "delete", "s1", "--clusterName", "c1"}), {}, {},
       "? Are you sure you want to delete: s1 (y/N) \nSnapshot not deleted\n", 0, "", "n\n"},
      {"delete without cluster asks nothing", Backups({"snapshots", "delete", "s1"}), {}, {}, "", 1,
       "Error: required flag(s) \"clusterName\" not set\n", "y\n"},
      {"a manager service is refused", Backups({"snapshots", "list", "c1"}), {}, {}, "", 1,
       "Error: unsupported service: corvane\n"},
  };
  // The last fields of a case are the exit code, the error text and standard input. "delete
  // answered no" reads "n" and exits 0 without a request. "delete without cluster" never reads its
  // "y", because the required flag fails first.
  for (const Case& c : cases) {
    // Only the manager-service case gets configuration naming corvane; the others run with the
    // default service.
    RunCase(c, kProject, {}, c.name == "a manager service is refused" ? "  service = \"corvane\"\n" : "");
  }
}

TEST(CirraBackups, RestoreCommandsSendTheJobTheDeliveryTypeAsks) {
  // What start prints for kJob's ID.
  const std::string created = "Restore job '5f40083527a3bd7b6f4103c9' successfully started\n";
  const Route post{"POST", kRestoreJobs, {200, kJob}};
  // List prints a one-job table, and as go-template it prints the total count. Automated sends its
  // targets, while download sends only the snapshot and the type even when --targetClusterName is
  // given. pointInTime turns 1700000000999 ms into 1700000000 seconds and ignores --oplogTs 5 on
  // its own; adding --oplogInc 2 sends the oplog pair instead. Automated without --targetProjectId
  // fails the marked requirement, download without --clusterName reaches the run check, and
  // "later" is not a valid argument.
  const std::vector<Case> cases = {
      {"list", Backups({"restores", "list", "c1"}),
       {{"GET", kRestoreJobs, {200, R"({"results":[)" + kJob + R"(],"totalCount":1})"}}},
       {{"GET", kRestoreJobs, ""}},
       "ID                         SNAPSHOT                   CLUSTER   TYPE        EXPIRES AT\n"
       "5f40083527a3bd7b6f4103c9   5f4007f327a3bd7b6f4103c5   c2        automated   2026-02-01\n"},
      {"list as go-template", Backups({"restore", "ls", "c1", "-o", "go-template={{.TotalCount}}"}),
       {{"GET", kRestoreJobs, {200, R"({"results":[],"totalCount":0})"}}}, {{"GET", kRestoreJobs, ""}}, "0"},
      {"automated", Backups({"restores", "start", "automated", "--clusterName", "c1", "--snapshotId", "s1",
                             "--targetProjectId", "5e2211c17a3e5a48f5497de4", "--targetClusterName", "c2"}),
       {post},
       {{"POST", kRestoreJobs,
         R"({"snapshotId":"s1","deliveryType":"automated","targetClusterName":"c2","targetGroupId":"5e2211c17a3e5a48f5497de4"})"
         "\n"}},
       created},
      {"download drops the target", Backups({"restores", "start", "download", "--clusterName", "c1", "--snapshotId",
                                             "s1", "--targetClusterName", "c2", "-o", "json-path=$.id"}),
       {post}, {{"POST", kRestoreJobs, "{\"snapshotId\":\"s1\",\"deliveryType\":\"download\"}\n"}},
       "5f40083527a3bd7b6f4103c9\n"},
      {"point in time in seconds",
       Backups({"restores", "start", "pointInTime", "--clusterName", "c1", "--targetProjectId", "p2",
                "--targetClusterName", "c2", "--pointInTimeUTCMillis", "1700000000999", "--oplogTs", "5"}),
       {post},
       {{"POST", kRestoreJobs,
         R"({"deliveryType":"pointInTime","targetClusterName":"c2","targetGroupId":"p2","pointInTimeUTCSeconds":1700000000})"
         "\n"}},
       created},
      {"a whole oplog point wins",
       Backups({"restores", "start", "pointInTime", "--clusterName", "c1", "--targetProjectId", "p2",
                "--targetClusterName", "c2", "--pointInTimeUTCMillis", "1700000000999", "--oplogTs", "5",
                "--oplogInc", "2"}),
       {post},
       {{"POST", kRestoreJobs,
         R"({"deliveryType":"pointInTime","targetClusterName":"c2","targetGroupId":"p2","oplogTs":5,"oplogInc":2})"
         "\n"}},
       created},
      {"automated needs its target", Backups({"restores", "start", "automated", "--clusterName", "c1",
                                              "--snapshotId", "s1", "--targetClusterName", "c2"}),
       {}, {}, "", 1, "Error: required flag(s) \"targetProjectId\" not set\n"},
      {"download needs the cluster", Backups({"restores", "start", "download", "--snapshotId", "s1"}), {}, {}, "", 1,
       "Error: needs clusterName\n"},
      {"an unknown delivery type", Backups({"restores", "start", "later", "--clusterName", "c1"}), {}, {}, "", 1,
       "Error: invalid argument \"later\" for \"tessocli cirra backups restores start\"\n"},
  };
  // Every case runs against kProject with the default configuration.
  for (const Case& c : cases) RunCase(c, kProject);
}

}  // namespace backups_e2e
}  // namespace tessocli::clitest
