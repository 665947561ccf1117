// The backup services of the manager client: what their rows do not show by
// themselves (the restore jobs' own argument order, the family of store
// services) and the encodings the backup records promise.
#include <gtest/gtest.h>

#include <functional>

#include "corvmgr/backup_admin_service.h"
#include "corvmgr/backup_service.h"
#include "corvmgr/client.h"
#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"

namespace tessocli::corvmgr {
namespace {

// Fake for every test here, built through this client's New and SetBaseURL. Its one canned body
// has both an id and a results list, so it decodes as a single record (id "answered") and as a
// page (first result "j1").
struct BackupServer : clitest::ClientFake<New, SetBaseURL> {
  BackupServer() : ClientFake(R"({"id":"answered","results":[{"id":"j1"}]})") {}
};

// Keeps only the success or the error of a Result, so calls with different result types fit the
// one Status-returning call field. Delete rows need no wrapper because they already return Status.
template <class R>
Status OnlyStatus(R&& result) {
  if (!result) return Fail(result.error());
  return Ok();
}

// Encodes a record through the wire encoder as a request body; the expected texts below show that
// each body ends with a newline.
std::string BackupBody(const auto& record) { return wire::EncodeBody(wire::RefOf(record)).value(); }

// A refused call names its argument and sends nothing.
struct RefusedCall {
  // Label passed to SCOPED_TRACE so that a failure names its case.
  std::string name;
  std::function<Status(Client&, const Context&)> call;
  // The exact error message the call must return.
  std::string message;
};

// The messages fix the check order. With both identifiers empty the cluster is reported, so the
// restore jobs test clusterID before groupID. Create reports a null request even before the empty
// identifiers. Checkpoints instead check the project first and spell it groupId.
TEST(ManagerBackups, RestoreJobsTestTheClusterBeforeTheProject) {
  // A default request; the POST below shows that it encodes as a delivery object with an empty
  // methodName.
  const tesseracirra::ContinuousJobRequest request;
  const std::vector<RefusedCall> refusals = {
      {"both empty", [](Client& c, const Context& ctx) { return OnlyStatus(c.ContinuousRestoreJobs->List(ctx, "", "", nullptr)); },
       "clusterID is invalid because must be set"},
      {"project empty", [](Client& c, const Context& ctx) { return OnlyStatus(c.ContinuousRestoreJobs->List(ctx, "", "c1", nullptr)); },
       "groupID is invalid because must be set"},
      {"no request whatever the identifiers",
       [](Client& c, const Context& ctx) { return OnlyStatus(c.ContinuousRestoreJobs->Create(ctx, "", "", nullptr)); },
       "request is invalid because must be set"},
      {"a job after both", [](Client& c, const Context& ctx) { return OnlyStatus(c.ContinuousRestoreJobs->Get(ctx, "p", "c1", "")); },
       "jobID is invalid because must be set"},
      {"checkpoints name the project first",
       [](Client& c, const Context& ctx) { return OnlyStatus(c.Checkpoints->List(ctx, "", "", nullptr)); },
       "groupId is invalid because must be set"},
      {"checkpoints name the cluster by its identifier",
       [](Client& c, const Context& ctx) { return OnlyStatus(c.Checkpoints->List(ctx, "p", "", nullptr)); },
       "clusterID is invalid because must be set"},
  };
  BackupServer fake;
  for (const RefusedCall& r : refusals) {
    SCOPED_TRACE(r.name);
    auto status = r.call(fake.client(), Context::Background());
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().Message(), r.message);
  }
  // No refused call reached the fake.
  EXPECT_TRUE(fake.Requests().empty());

  // Here the canned body is read as a page, so its first result carries the id j1.
  auto jobs = fake.client().ContinuousRestoreJobs->Create(Context::Background(), "p1", "c1", &request);
  ASSERT_TRUE(jobs);
  EXPECT_EQ(jobs->Results.at(0).ID, "j1");
  ASSERT_EQ(fake.Requests().size(), 1u);
  EXPECT_EQ(fake.Requests()[0].method, "POST");
  // The project and then the cluster fill the path, in argument order.
  EXPECT_EQ(fake.Requests()[0].target, "/api/public/v1.0/groups/p1/clusters/c1/restoreJobs");
  EXPECT_EQ(fake.Requests()[0].body, R"({"delivery":{"methodName":""}})" "\n");
}

// Each row makes exactly one request, which Requests().back() checks. The snapshot, oplog and sync
// prefixes all lead to a tessoConfigs collection, while file systems, S3, daemons and project jobs
// each have their own.
TEST(ManagerBackups, StoreServicesShareOneShapeUnderTheirOwnCollection) {
  struct Row {
    std::string name;
    std::function<Status(Client&, const Context&)> call;
    std::string method, target;
  };
  // Only the id is set, so the body at index 3 shows the embedded admin fields written flat and
  // every empty or zero field left out.
  const BackupStore store{.AdminBackupConfig = {.ID = "in-body"}};
  const std::string admin = "/api/public/v1.0/admin/backup/";
  const std::vector<Row> rows = {
      {"blockstore get", [](Client& c, const Context& ctx) { return OnlyStatus(c.BlockstoreConfig->Get(ctx, "b1")); }, "GET",
       admin + "snapshot/tessoConfigs/b1"},
      {"file-system delete", [](Client& c, const Context& ctx) { return c.FileSystemStoreConfig->Delete(ctx, "f1"); },
       "DELETE", admin + "snapshot/fileSystemConfigs/f1"},
      {"s3 list with paging",
       [](Client& c, const Context& ctx) {
         // Only the page number is set, so the query carries pageNum=2 and nothing else.
         tesseracirra::ListOptions options{.PageNum = 2};
         return OnlyStatus(c.S3BlockstoreConfig->List(ctx, &options));
       },
       "GET", admin + "snapshot/s3Configs?pageNum=2"},
      {"oplog update replaces the whole record under the argument's path",
       [store](Client& c, const Context& ctx) { return OnlyStatus(c.OplogStoreConfig->Update(ctx, "o1", &store)); }, "PUT",
       admin + "oplog/tessoConfigs/o1"},
      {"sync create", [store](Client& c, const Context& ctx) { return OnlyStatus(c.SyncStoreConfig->Create(ctx, &store)); },
       "POST", admin + "sync/tessoConfigs"},
      {"daemon list", [](Client& c, const Context& ctx) { return OnlyStatus(c.DaemonConfig->List(ctx, nullptr)); }, "GET",
       admin + "daemon/configs"},
      {"project jobs list without any check",
       [](Client& c, const Context& ctx) { return OnlyStatus(c.ProjectJobConfig->List(ctx, nullptr)); }, "GET",
       "/api/public/v1.0/admin/backup/groups"},
  };
  BackupServer fake;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.call(fake.client(), Context::Background()));
    EXPECT_EQ(fake.Requests().back().method, row.method);
    EXPECT_EQ(fake.Requests().back().target, row.target);
  }
  // Index 3 is the oplog update, the fourth row; reordering the rows moves it.
  EXPECT_EQ(fake.Requests()[3].body, R"({"id":"in-body"})" "\n");

  // Each kind names its own identifier in the message. The daemon Update is refused for its empty
  // id even though its record is null.
  const std::vector<RefusedCall> refusals = {
      {"oplog", [](Client& c, const Context& ctx) { return OnlyStatus(c.OplogStoreConfig->Get(ctx, "")); },
       "oplogID is invalid because must be set"},
      {"sync", [](Client& c, const Context& ctx) { return OnlyStatus(c.SyncStoreConfig->Get(ctx, "")); },
       "syncID is invalid because must be set"},
      {"s3", [](Client& c, const Context& ctx) { return c.S3BlockstoreConfig->Delete(ctx, ""); },
       "s3BlockstoreID is invalid because must be set"},
      {"daemon", [](Client& c, const Context& ctx) { return OnlyStatus(c.DaemonConfig->Update(ctx, "", nullptr)); },
       "daemonID is invalid because must be set"},
      {"project job", [](Client& c, const Context& ctx) { return OnlyStatus(c.ProjectJobConfig->Get(ctx, "")); },
       "projectJobID is invalid because must be set"},
  };
  // Counts the requests so far, so the refusals can be shown to add none.
  const size_t before = fake.Requests().size();
  for (const RefusedCall& r : refusals) {
    SCOPED_TRACE(r.name);
    auto status = r.call(fake.client(), Context::Background());
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().Message(), r.message);
  }
  EXPECT_EQ(fake.Requests().size(), before);
}

TEST(ManagerBackups, RecordsWriteWhatTheyPromise) {
  struct Encoding {
    std::string name;
    std::string got;
    std::string want;
  };
  // Rules traced by these cases: Send fields are written even when empty or false (schedule ids,
  // daemon switches), and unset Send optionals are written as null (S3). An optional set to zero
  // or false is written. A plain zero, empty string or empty list is left out (retention, Links,
  // NumWorkers, headRootDirectory). An embedded record writes its keys flat, in the place of its
  // field.
  const std::vector<Encoding> encodings = {
      {"a schedule writes its identifiers even empty, a set zero hour, and no zero retention",
       BackupBody(SnapshotSchedule{.ReferenceHourOfDay = 0, .SnapshotRetentionDays = 0}),
       R"({"clusterId":"","groupId":"","referenceHourOfDay":0})" "\n"},
      {"a configuration writes a switch set to false", BackupBody(BackupConfig{.Provisioned = false}),
       R"({"provisioned":false})" "\n"},
      {"a project job is one flat object",
       BackupBody(ProjectJob{.AdminBackupConfig = {.ID = "p", .URI = "h:1", .Labels = {"l"}},
                          .LabelFilter = {"f"},
                          .DaemonFilter = {{.Machine = "m", .HeadRootDirectory = "/d"}}}),
       R"({"id":"p","uri":"h:1","labels":["l"],"labelFilter":["f"],"daemonFilter":[{"machine":"m","headRootDirectory":"/d"}]})"
       "\n"},
      {"an S3 blockstore writes its three agreements as null when unset", BackupBody(S3Blockstore{}),
       R"({"acceptedTos":null,"sseEnabled":null,"pathStyleAccessEnabled":null})" "\n"},
      {"a daemon always writes its five switches", BackupBody(Daemon{.Machine = Machine{.Machine = "m"}}),
       R"({"backupJobsEnabled":false,"configured":false,"garbageCollectionEnabled":false,"resourceUsageEnabled":false,)"
       R"("restoreQueryableJobsEnabled":false,"machine":{"machine":"m"}})" "\n"},
  };
  // Streams the case's name, so a failure says which promise broke.
  for (const Encoding& e : encodings) EXPECT_EQ(e.got, e.want) << e.name;

  // Decoding goes the other way: flat keys land in the nested embedded records. Here id and labels
  // go two levels down into AdminBackupConfig, and loadFactor and maxCapacityGB go one level down
  // into BackupStore.
  FileSystemStoreConfiguration fs;
  ASSERT_TRUE(wire::Decode(R"({"id":"f1","uri":"h:1","labels":["a"],"loadFactor":2,"maxCapacityGB":9,)"
                           R"("storePath":"/b","quillfoldCompressionSetting":"q","lcCompressionSetting":"l"})",
                           fs));
  EXPECT_EQ(fs.BackupStore.AdminBackupConfig.ID, "f1");
  EXPECT_EQ(fs.BackupStore.AdminBackupConfig.Labels, wire::List<std::string>({"a"}));
  EXPECT_EQ(fs.BackupStore.LoadFactor, 2);
  EXPECT_EQ(fs.BackupStore.MaxCapacityGB, 9);
  EXPECT_EQ(fs.QUILLFOLDCompressionSetting, "q");
  EXPECT_EQ(fs.LCCompressionSetting, "l");
}

}  // namespace
}  // namespace tessocli::corvmgr
