// Routing of the backup operations: continuous backup reaches whichever
// client serves the service, a project's backup configuration only the
// managers, and the server's backup stores only a self-hosted server.
#include <gtest/gtest.h>

#include <functional>

#include "corvmgr/backup_admin_records.h"
#include "corvmgr/backup_records.h"
#include "internal/storetest/recording_stores.h"
#include "internal/store/store.h"
#include "tesseracirra/continuous_backup_records.h"

namespace tessocli::store {
namespace {

// Put verbatim into every expected path, so each recorded line must carry this project ID
// unchanged after /groups/.
constexpr const char* kBackupProject = "5e2211c17a3e5a48f5497de3";

using BackupServer = storetest::RecordingStores;

// Reduces any Result to a Status, keeping the error and dropping the value, so calls that answer
// different record types all fit the single std::function<Status(Store&)> signature of BackupCall.
template <class R>
Status StatusOf(R&& result) {
  if (!result) return Fail(result.error());
  return Ok();
}

// Pairs a label, streamed after a failed assertion to tell which call broke, with the call to make
// against a store.
struct BackupCall {
  std::string name;
  std::function<Status(Store&)> call;
};

// All four services must accept all four calls; only the API root and the checkpoints segment
// differ between the cloud and manager services, and the other three suffixes are shared.
TEST(BackupOperations, ContinuousBackupReachesTheClientOfEveryService) {
  const std::vector<BackupCall> calls = {
      {"checkpoints", [](Store& s) { return StatusOf(s.Checkpoints(kBackupProject, "c1", {})); }},
      {"restore jobs", [](Store& s) { return StatusOf(s.ContinuousRestoreJobs(kBackupProject, "c1", {.ItemsPerPage = 5})); }},
      {"start", [](Store& s) { return StatusOf(s.CreateContinuousRestoreJob(kBackupProject, "c1", {})); }},
      {"snapshots", [](Store& s) { return StatusOf(s.ContinuousSnapshots(kBackupProject, "c1", {})); }},
  };
  // Per-service expectations: the service name for the trace, the API root prefix, and the last
  // path segment of the checkpoints request.
  struct Want {
    std::string service, root, checkpoints;
  };
  BackupServer fake;  // one server: each one stopped waits out the connections kept open
  for (const Want& want : {Want{"cloud", "/api/cirra/v1.0", "backupCheckpoints"},
                           Want{"cloudgov", "/api/cirra/v1.0", "backupCheckpoints"},
                           Want{"corvane", "/api/public/v1.0", "checkpoints"},
                           Want{"ambrel", "/api/public/v1.0", "checkpoints"}}) {
    SCOPED_TRACE(want.service);
    auto store = fake.StoreFor(want.service);
    // The fake is shared across iterations, so RequestLines accumulates every service's requests;
    // counting them first lets the erase below drop the lines of services already checked.
    const size_t before = fake.RequestLines().size();
    // ASSERT inside the loop ends the whole test at the first failing call, and the label names
    // it.
    for (const BackupCall& c : calls) ASSERT_TRUE(c.call(*store)) << c.name;
    // For corvane this is /api/public/v1.0/groups/<project>/clusters/c1/, the prefix of all four
    // expected lines.
    const std::string cluster = want.root + "/groups/" + kBackupProject + "/clusters/c1/";
    auto requests = fake.RequestLines();
    // Iterator arithmetic needs a signed difference, hence the cast of the size_t count.
    requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
    // Options show up in the query only where set: ItemsPerPage 5 yields ?itemsPerPage=5, while
    // the empty options of the other calls add nothing, and the empty restore request still
    // serialises a delivery with an empty methodName.
    EXPECT_EQ(requests, (std::vector<std::string>{
                                   "GET " + cluster + want.checkpoints,
                                   "GET " + cluster + "restoreJobs?itemsPerPage=5",
                                   "POST " + cluster + "restoreJobs {\"delivery\":{\"methodName\":\"\"}}\n",
                                   "GET " + cluster + "snapshots",
                               }));
  }
}

// A cloud store refuses backup configurations with an error naming the service; the ambrel store
// sends one PATCH, and it rejects an empty group ID without sending anything.
TEST(BackupOperations, ProjectBackupIsTheManagers) {
  BackupServer fake;
  auto cloud = fake.StoreFor("cloud");
  auto refused = cloud->ListBackupConfigs(kBackupProject, {});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "unsupported service: cloud");

  auto ambrel = fake.StoreFor("ambrel");
  corvmgr::BackupConfig config{.GroupID = kBackupProject, .ClusterID = "c1", .StatusName = "STARTED"};
  ASSERT_TRUE(ambrel->UpdateBackupConfig(config));
  // Clearing only the group ID isolates that check; the single PATCH expected below shows the
  // failing update never reached the server.
  config.GroupID.clear();
  auto no_project = ambrel->UpdateBackupConfig(config);
  ASSERT_FALSE(no_project);
  EXPECT_EQ(no_project.error().Message(), "groupID is invalid because must be set");
  // Exactly one request was recorded, and its body holds only the three fields the record set.
  EXPECT_EQ(fake.RequestLines(),
            (std::vector<std::string>{"PATCH /api/public/v1.0/groups/" + std::string(kBackupProject) +
                                      "/backupConfigs/c1 {\"groupId\":\"" + kBackupProject +
                                      "\",\"clusterId\":\"c1\",\"statusName\":\"STARTED\"}\n"}));
}

// The five admin operations succeed only for corvane; ambrel and cloud refuse each of them, and no
// request goes out.
TEST(BackupOperations, BackupStoresAreASelfHostedServersAlone) {
  // One store record, reused inside the file-system and S3 records, whose ID from-record must
  // appear in the paths of the updates that take no separate ID.
  const corvmgr::BackupStore store{.AdminBackupConfig = {.ID = "from-record"}};
  const corvmgr::FileSystemStoreConfiguration fs{.BackupStore = store};
  const corvmgr::S3Blockstore bucket{.BackupStore = store};
  const std::vector<BackupCall> calls = {
      {"blockstore update takes the record's id", [&](Store& s) { return StatusOf(s.UpdateBlockstore(store)); }},
      {"file-system update takes the record's id", [&](Store& s) { return StatusOf(s.UpdateFileSystems(fs)); }},
      {"oplog update takes its argument", [&](Store& s) { return StatusOf(s.UpdateOplog("op1", store)); }},
      {"s3 update takes its argument", [&](Store& s) { return StatusOf(s.UpdateS3Blockstores("b1", bucket)); }},
      {"sync list", [](Store& s) { return StatusOf(s.ListSyncs({})); }},
  };
  BackupServer fake;
  // Both refusing services share the fake, so the empty check after the loop covers both at once.
  for (const std::string service : {"ambrel", "cloud"}) {
    auto other = fake.StoreFor(service);
    for (const BackupCall& c : calls) {
      auto refused = c.call(*other);
      ASSERT_FALSE(refused) << c.name;
      EXPECT_EQ(refused.error().Message(), "unsupported service: " + service) << c.name;
    }
  }
  // Refusal is decided before any request is sent.
  EXPECT_TRUE(fake.RequestLines().empty());

  auto corvane = fake.StoreFor("corvane");
  for (const BackupCall& c : calls) ASSERT_TRUE(c.call(*corvane)) << c.name;
  const std::string admin = "/api/public/v1.0/admin/backup/";
  const std::string body = " {\"id\":\"from-record\"}\n";
  // The S3 record adds three flags that serialise as null when unset, unlike the plain store body.
  const std::string s3_body = " {\"id\":\"from-record\",\"acceptedTos\":null,\"sseEnabled\":null,\"pathStyleAccessEnabled\":null}\n";
  // The first two PUTs take their last segment from the record (from-record), while the oplog and
  // s3 updates take it from their first argument (op1, b1), as the labels say.
  EXPECT_EQ(fake.RequestLines(), (std::vector<std::string>{
                                 "PUT " + admin + "snapshot/tessoConfigs/from-record" + body,
                                 "PUT " + admin + "snapshot/fileSystemConfigs/from-record" + body,
                                 "PUT " + admin + "oplog/tessoConfigs/op1" + body,
                                 "PUT " + admin + "snapshot/s3Configs/b1" + s3_body,
                                 "GET " + admin + "sync/tessoConfigs",
                             }));
}

}  // namespace
}  // namespace tessocli::store
