// The backup, data lake, serverless and maintenance window services against a
// fake server: what their own algorithms send, and the checks that differ
// from method to method.
#include <gtest/gtest.h>

#include <functional>

#include "internal/clitest/client_fake.h"
#include "internal/wire/json.h"
#include "tesseracirra/client.h"
#include "tesseracirra/cloud_backup_service.h"
#include "tesseracirra/datalake_service.h"
#include "tesseracirra/errors.h"

namespace tessocli::tesseracirra {
namespace cloud_backup_service_test {

using Server = clitest::ClientFake<New, SetBaseURL>;

// One background context shared by every call in these tests.
const Context ctx = Context::Background();
// Every case uses this group, and request targets are expected to contain it verbatim.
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
  // Each case fails on a single argument. The expected text is each method's own wording,
  // including its spelling of the argument name and "must be set" versus "cannot be nil". With
  // both arguments missing, MaintenanceWindows Update reports the body before groupID.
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
    // Every refusal is an ArgError.
    EXPECT_NE(result.error().As<ArgError>(), nullptr) << tc.message;
  }
  // No refused call reached the server.
  EXPECT_TRUE(server.Requests().empty());
}

TEST(CloudBackupServices, ADownloadJobIsSentWithoutItsTarget) {
  Server server;
  auto& jobs = *server.client().CloudProviderSnapshotRestoreJobs;
  // This one answer serves all three Creates, and its single link ends up in the response's Links.
  server.Answer({200, R"({"id":"j1","links":[{"rel":"self","href":"x"}]})"});
  struct Case {
    std::string type;
    std::string body;
  };
  // Only the exact text "download" loses the target, so "Download" with a capital keeps
  // targetClusterName and targetGroupId.
  const std::vector<Case> cases = {
      {"download", R"({"snapshotId":"s1","deliveryType":"download"})"},
      {"Download", R"({"snapshotId":"s1","deliveryType":"Download","targetClusterName":"c2","targetGroupId":"p2"})"},
      {"automated", R"({"snapshotId":"s1","deliveryType":"automated","targetClusterName":"c2","targetGroupId":"p2"})"},
  };
  for (const auto& tc : cases) {
    // A fresh record for each case, since Create clears fields in the record it is given.
    CloudProviderSnapshotRestoreJob job{
        .SnapshotID = "s1", .DeliveryType = tc.type, .TargetClusterName = "c2", .TargetGroupID = "p2"};
    Response response;
    auto created = jobs.Create(ctx, kGroup, "c1", &job, &response);
    ASSERT_TRUE(created) << created.error().Message();
    EXPECT_EQ(created->ID, "j1");
    EXPECT_EQ(response.Links.size(), 1u) << tc.type;
    EXPECT_EQ(server.Requests().back().body, tc.body + "\n") << tc.type;
    EXPECT_EQ(server.Requests().back().target,
              "/api/cirra/v1.0/groups/5e2211c17a3e5a48f5497de3/clusters/c1/backup/restoreJobs");
    // The caller's record is the one changed.
    EXPECT_EQ(job.TargetClusterName.empty(), tc.type == "download") << tc.type;
  }
}

TEST(CloudBackupServices, OwnMethodsSendTheirRequest) {
  Server server;
  Client& c = server.client();
  // A null record is still sent, as the body null.
  ASSERT_TRUE(c.ServerlessInstances->Create(ctx, kGroup, nullptr));
  MaintenanceWindow window{.HourOfDay = 0, .StartASAP = false};
  // The sent body at received[1] shows both fields written, even though they are 0 and false.
  ASSERT_TRUE(c.MaintenanceWindows->Update(ctx, kGroup, &window));
  // AutoDefer sends no body, so the expected line ends in a bare space.
  ASSERT_TRUE(c.MaintenanceWindows->AutoDefer(ctx, kGroup));
  // The answer set here serves List, and "[]" decodes to an empty list.
  server.Answer({200, "[]"});
  auto lakes = c.DataLakes->List(ctx, kGroup);
  ASSERT_TRUE(lakes);
  EXPECT_TRUE(lakes->empty());

  const std::string group = "/api/cirra/v1.0/groups/5e2211c17a3e5a48f5497de3";
  const auto received = server.Requests();
  // Requests are recorded in call order, one for each of the four calls.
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
  // On writing back, oplogTs 0 is dropped, but the second component's empty strings are written
  // again because Component's fields are marked Send.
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
  // The restore-job page, marked Send, writes links, results and totalCount even when empty, while
  // the snapshot page, marked Omit, writes none of them.
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(CloudProviderSnapshotRestoreJobs{})).value(),
            R"({"links":null,"results":null,"totalCount":0})" "\n");
  EXPECT_EQ(wire::EncodeBody(wire::RefOf(CloudProviderSnapshots{})).value(), "{}\n");
}

}  // namespace cloud_backup_service_test
}  // namespace tessocli::tesseracirra
