/*
 * Tests the hosts service against a client whose every request gets one host document back. The
 * first test checks the exact request line each call sends: method, path with query, and body. The
 * second checks that a missing argument fails with a message naming it, before any request is
 * recorded.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvmgr/client.h"
#include "internal/clitest/client_fake.h"
#include "corvmgr/hosts_service.h"

namespace tessocli::corvmgr {
namespace {

// Used only as text in paths and in the expected request lines.
constexpr const char* kHostsGroup = "5e2211c17a3e5a48f5497de3";

// Answers one host.
struct HostsFake : clitest::ClientFake<New, SetBaseURL> {
  // The canned answer carries "logsEnabled":false. This lets the test see that decoding keeps an
  // explicit false in the optional field.
  HostsFake() : ClientFake(R"({"id":"h1","hostname":"db1.example","port":27017,"logsEnabled":false})") {}
  DeploymentsService& hosts() { return *client().Deployments; }
};

TEST(DeploymentsService, SendsEachOperationsRequest) {
  HostsFake fake;
  Context ctx = Context::Background();
  auto& hosts = fake.hosts();

  HostListOptions list;
  list.ClusterID = "c1";
  list.ListOptions = tesseracirra::ListOptions{.PageNum = 2};
  ASSERT_TRUE(hosts.ListHosts(ctx, kHostsGroup, &list));
  // The expected line also fixes the query order: clusterId comes before pageNum.
  EXPECT_EQ(fake.Last(), std::string("GET /api/public/v1.0/groups/") + kHostsGroup + "/hosts?clusterId=c1&pageNum=2");

  // A port of 0 is not refused and shows up as ":0" in the path.
  auto found = hosts.GetHostByHostname(ctx, kHostsGroup, "db1.example", 0);
  ASSERT_TRUE(found);
  EXPECT_EQ(fake.Last(), std::string("GET /api/public/v1.0/groups/") + kHostsGroup + "/hosts/byName/db1.example:0");
  EXPECT_EQ(found->ID, "h1");
  // An explicit false decodes to an engaged optional holding false, not an empty one.
  EXPECT_EQ(found->LogsEnabled, std::optional<bool>(false));

  Host host;
  host.Hostname = "db2.example";
  host.LogsEnabled = false;
  ASSERT_TRUE(hosts.StartMonitoring(ctx, kHostsGroup, &host));
  // The body has the hostname and port, which are always written, and logsEnabled, because it is
  // set to false. Every other empty field is left out. The trailing newline is part of the body.
  EXPECT_EQ(fake.Last(), std::string("POST /api/public/v1.0/groups/") + kHostsGroup +
                             R"(/hosts {"hostname":"db2.example","logsEnabled":false,"port":0})" "\n");

  ASSERT_TRUE(hosts.StopMonitoring(ctx, kHostsGroup, "h1"));
  EXPECT_EQ(fake.Last(), std::string("DELETE /api/public/v1.0/groups/") + kHostsGroup + "/hosts/h1");

  // Null options add no query. ListPartitions asks for the host's "disks" path.
  ASSERT_TRUE(hosts.ListDatabases(ctx, kHostsGroup, "h1", nullptr));
  EXPECT_EQ(fake.Last(), std::string("GET /api/public/v1.0/groups/") + kHostsGroup + "/hosts/h1/databases");
  ASSERT_TRUE(hosts.ListPartitions(ctx, kHostsGroup, "h1", nullptr));
  EXPECT_EQ(fake.Last(), std::string("GET /api/public/v1.0/groups/") + kHostsGroup + "/hosts/h1/disks");
}

TEST(DeploymentsService, RefusesMissingArgumentsWithoutSending) {
  HostsFake fake;
  Context ctx = Context::Background();
  auto& hosts = fake.hosts();
  // Turning success into "no error" means a call that was wrongly accepted fails the comparison
  // instead of reading error() from a success.
  auto message = [](const auto& result) { return result ? std::string("no error") : result.error().Message(); };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {message(hosts.GetPartition(ctx, kHostsGroup, "h1", "")), "partitionName is invalid because must be set"},
      {message(hosts.GetPartition(ctx, kHostsGroup, "", "p")), "hostID is invalid because must be set"},
      {message(hosts.GetDatabase(ctx, kHostsGroup, "h1", "")), "name is invalid because must be set"},
      {message(hosts.GetHostByHostname(ctx, kHostsGroup, "", 1)), "hostname is invalid because must be set"},
      {message(hosts.StopMonitoring(ctx, "", "h1")), "groupID is invalid because must be set"},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
  // An empty last request line shows that none of the refused calls was sent.
  EXPECT_EQ(fake.Last(), "");
}

}  // namespace
}  // namespace tessocli::corvmgr
