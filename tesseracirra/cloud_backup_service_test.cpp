// The backup, data lake, serverless and maintenance window services against a
// fake server: what their own algorithms send, and the checks that differ
// from method to method.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>

#include "internal/http/fake_server.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"
#include "tesseracirra/cloud_backup_service.h"
#include "tesseracirra/datalake_service.h"
#include "tesseracirra/errors.h"

namespace tessocli::tesseracirra {
namespace cloud_backup_service_test {

struct Received {
  std::string method;
  std::string target;
  std::string body;
};

// Answers every request with one canned JSON reply and records what it got.
class Server {
 public:
  Server() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mu_);
      received_.push_back({req.method, req.target, req.body});
      res.status = 200;
      res.set_content(reply_, "application/json");
    };
    auto& s = server_.server();
    s.Get(".*", handler);
    s.Post(".*", handler);
    s.Patch(".*", handler);
    s.Delete(".*", handler);
    client_ = New(nullptr, {SetBaseURL(server_.Start() + "/")}).value();
  }
  void Reply(std::string body) { reply_ = std::move(body); }
  std::vector<Received> received() {
    std::lock_guard lock(mu_);
    return received_;
  }
  Client& client() { return *client_; }

 private:
  http::testing::FakeServer<> server_;
  std::shared_ptr<Client> client_;
  std::mutex mu_;
  std::vector<Received> received_;
  std::string reply_ = "{}";
};

const Context ctx = Context::Background();
constexpr std::string_view kGroup = "5e2211c17a3e5a48f5497de3";

template <class R>
Status ToStatus(const R& result) {
  if (!result) return Fail(result.error());
  return Ok();
}

TEST(CloudBackupServices, ChecksNameTheFirstRefusedArgument) {
  Server server;
  Client& c = server.client();
  CloudProviderSnapshot snapshot;
  CloudProviderSnapshotRestoreJob job;
  MaintenanceWindow window;
  struct Case {
    std::function<Status()> call;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[&] { return ToStatus(c.CloudProviderSnapshots->GetAllCloudProviderSnapshots(ctx, "", "", nullptr)); },
       "groupId is invalid because must be set"},
      {[&] { return ToStatus(c.CloudProviderSnapshots->Create(ctx, kGroup, "", nullptr)); },
       "clusterName is invalid because must be set"},
      {[&] { return ToStatus(c.CloudProviderSnapshots->Create(ctx, kGroup, "c", nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return c.CloudProviderSnapshots->Delete(ctx, kGroup, "c", ""); },
       "snapshotId is invalid because must be set"},
      {[&] { return ToStatus(c.CloudProviderSnapshotRestoreJobs->Create(ctx, kGroup, "", &job)); },
       "clusterName is invalid because must be set"},
      {[&] { return ToStatus(c.CloudProviderSnapshotRestoreJobs->Create(ctx, kGroup, "c", nullptr)); },
       "createRequest is invalid because cannot be nil"},
      {[&] { return ToStatus(c.CloudProviderSnapshotRestoreJobs->Get(ctx, kGroup, "c", "")); },
       "jobId is invalid because must be set"},
      {[&] { return ToStatus(c.CloudProviderSnapshotBackupPolicies->Update(ctx, kGroup, "c", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return ToStatus(c.DataLakes->Get(ctx, "", "lake")); }, "groupID is invalid because must be set"},
      {[&] { return c.DataLakes->Delete(ctx, "", "lake"); }, "groupId is invalid because must be set"},
      {[&] { return ToStatus(c.DataLakes->Create(ctx, kGroup, nullptr)); },
       "createRequest is invalid because must be set"},
      {[&] { return ToStatus(c.DataLakes->Update(ctx, kGroup, "lake", nullptr)); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return ToStatus(c.ServerlessInstances->Get(ctx, "", "sl")); },
       "projectID is invalid because must be set"},
      {[&] { return ToStatus(c.ServerlessInstances->Get(ctx, kGroup, "")); },
       "instanceName is invalid because must be set"},
      {[&] { return c.MaintenanceWindows->Update(ctx, "", nullptr); },
       "updateRequest is invalid because cannot be nil"},
      {[&] { return c.MaintenanceWindows->Update(ctx, "", &window); }, "groupID is invalid because cannot be nil"},
      {[&] { return c.MaintenanceWindows->Defer(ctx, ""); }, "groupID is invalid because cannot be nil"},
      {[&] { return c.MaintenanceWindows->Reset(ctx, ""); }, "groupID is invalid because must be set"},
  };
  for (const auto& tc : cases) {
    Status result = tc.call();
    ASSERT_FALSE(result) << tc.message;
    EXPECT_EQ(result.error().Message(), tc.message);
    EXPECT_NE(result.error().As<ArgError>(), nullptr) << tc.message;
  }
  EXPECT_TRUE(server.received().empty());
}

TEST(CloudBackupServices, ADownloadJobIsSentWithoutItsTarget) {
  Server server;
  auto& jobs = *server.client().CloudProviderSnapshotRestoreJobs;
  server.Reply(R"({"id":"j1","links":[{"rel":"self","href":"x"}]})");
  struct Case {
    std::string type;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"download", R"({"snapshotId":"s1","deliveryType":"download"})"},
      {"Download", R"({"snapshotId":"s1","deliveryType":"Download","targetClusterName":"c2","targetGroupId":"p2"})"},
      {"automated", R"({"snapshotId":"s1","deliveryType":"automated","targetClusterName":"c2","targetGroupId":"p2"})"},
  };
  for (const auto& tc : cases) {
    CloudProviderSnapshotRestoreJob job{
        .SnapshotID = "s1", .DeliveryType = tc.type, .TargetClusterName = "c2", .TargetGroupID = "p2"};
    Response response;
    auto created = jobs.Create(ctx, kGroup, "c1", &job, &response);
    ASSERT_TRUE(created) << created.error().Message();
    EXPECT_EQ(created->ID, "j1");
    EXPECT_EQ(response.Links.size(), 1u) << tc.type;
    EXPECT_EQ(server.received().back().body, tc.body + "\n") << tc.type;
    EXPECT_EQ(server.received().back().target,
              "/api/cirra/v1.0/groups/5e2211c17a3e5a48f5497de3/clusters/c1/backup/restoreJobs");
    // The caller's record is the one changed.
    EXPECT_EQ(job.TargetClusterName.empty(), tc.type == "download") << tc.type;
  }
}

TEST(CloudBackupServices, OwnMethodsSendTheirRequest) {
  Server server;
  Client& c = server.client();
  ASSERT_TRUE(c.ServerlessInstances->Create(ctx, kGroup, nullptr));
  MaintenanceWindow window{.HourOfDay = 0, .StartASAP = false};
  ASSERT_TRUE(c.MaintenanceWindows->Update(ctx, kGroup, &window));
  ASSERT_TRUE(c.MaintenanceWindows->AutoDefer(ctx, kGroup));
  server.Reply("[]");
  auto lakes = c.DataLakes->List(ctx, kGroup);
  ASSERT_TRUE(lakes);
  EXPECT_TRUE(lakes->empty());

  const std::string group = "/api/cirra/v1.0/groups/5e2211c17a3e5a48f5497de3";
  const auto received = server.received();
  ASSERT_EQ(received.size(), 4u);
  EXPECT_EQ(received[0].method + " " + received[0].target + " " + received[0].body,
            "POST " + group + "/serverless null\n");
  EXPECT_EQ(received[1].method + " " + received[1].target + " " + received[1].body,
            "PATCH " + group + "/maintenanceWindow {\"hourOfDay\":0,\"startASAP\":false}\n");
  EXPECT_EQ(received[2].method + " " + received[2].target + " " + received[2].body,
            "POST " + group + "/maintenanceWindow/autoDefer ");
  EXPECT_EQ(received[3].method + " " + received[3].target, "GET " + group + "/dataLakes");
}

// A restore job's download places survive reading and writing, and the
// restore-job page writes its three keys even when empty.
TEST(CloudBackupRecords, KeepTheDownloadPlacesAndThePageKeys) {
  const std::string text =
      R"({"id":"j1","components":[{"downloadUrl":"https://d/1","replicaSetName":"rs0"},)"
      R"({"downloadUrl":"","replicaSetName":""}],"deliveryType":"download",)"
      R"("deliveryUrl":["https://d/all"],"expired":true,"oplogTs":0})";
  CloudProviderSnapshotRestoreJob job;
  ASSERT_TRUE(wire::Decode(text, job));
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(job)).value(),
            R"({"id":"j1","components":[{"downloadUrl":"https://d/1","replicaSetName":"rs0"},)"
            R"({"downloadUrl":"","replicaSetName":""}],"deliveryType":"download",)"
            R"("deliveryUrl":["https://d/all"],"expired":true})" "\n");
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(CloudProviderSnapshotRestoreJobs{})).value(),
            R"({"links":null,"results":null,"totalCount":0})" "\n");
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(CloudProviderSnapshots{})).value(), "{}\n");
}

}  // namespace cloud_backup_service_test
}  // namespace tessocli::tesseracirra
