// The clusters list and delete commands against a fake store handed out by
// the store factory: what they ask the store and what they print.
#include <sstream>

#include <gtest/gtest.h>

#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/store_factory.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"
#include "internal/store/clusters_page.h"
#include "internal/store/store.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters {
namespace {

// Set as the profile's project before each test. Every recorded call includes it.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Overrides only listing and deletion, and records each call as text so tests can compare the
// exact sequence.
class FakeStore : public store::Store {
 public:
  std::vector<std::string> calls;

  Result<store::ClustersPage> ProjectClusters(const std::string& project,
                                              const tesseracirra::ListOptions& options) override {
    // Page number and limit are recorded to prove that --page and --limit reach the store.
    calls.push_back(fmt::format("list {} page={} limit={}", project, options.PageNum, options.ItemsPerPage));
    tesseracirra::AdvancedClustersResponse page;
    // The cluster has no version, so the TDB VER column prints empty in the expected table.
    page.Results.push_back({.ID = "61a1b2c3d4e5f6a7b8c9d0e1", .Name = "c1", .StateName = "IDLE"});
    page.TotalCount = 1;
    return store::ClustersPage(std::move(page));
  }
  Status DeleteCluster(const std::string& project, const std::string& name) override {
    calls.push_back("delete " + project + " " + name);
    // "locked" exercises the failure path. The call is recorded before the error is returned.
    if (name == "locked") return Fail(Error("cluster locked"));
    return Ok();
  }
};

class ClustersCommandsTest : public testing::Test {
 protected:
  // Project set in the global profile, and cleared in TearDown so later tests start without it.
  void SetUp() override { config::SetProjectID(kProject); }
  void TearDown() override { config::SetProjectID(""); }

  // A fresh root holding only list and delete is built for each call, so flags parsed in one run
  // do not carry into the next.
  clitest::CommandRun Execute(std::vector<std::string> args, const std::string& input = "") {
    auto root = clitest::TestRoot();
    root->AddCommand(ListBuilder());
    root->AddCommand(DeleteBuilder());
    return clitest::RunCommand(*root, std::move(args), input);
  }


  std::shared_ptr<FakeStore> fake_ = std::make_shared<FakeStore>();
  // Returns the same fake on every request and is held as a fixture member. Calls therefore pile
  // up across Execute calls until cleared.
  cli::ScopedStoreFactory factory_{
      [this](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake_; }};
};

TEST_F(ClustersCommandsTest, ListPrintsTheCloudPage) {
  // Expects exactly one store call, "list <project> page=2 limit=5".
  auto r = Execute({"ls", "--page", "2", "--limit", "5"});
  ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
  EXPECT_EQ(r.out,
            "ID                         NAME   TDB VER   STATE\n"
            "61a1b2c3d4e5f6a7b8c9d0e1   c1               IDLE\n");
  EXPECT_EQ(fake_->calls, std::vector<std::string>{fmt::format("list {} page=2 limit=5", kProject)});

  // The second run appends another call, which this test does not check. Only the value selected
  // from the first result's name is compared.
  r = Execute({"list", "-o", "json-path=$.results[0].name"});
  ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
  EXPECT_EQ(r.out, "c1\n");
}

TEST_F(ClustersCommandsTest, DeleteAsksFirstAndSendsOnlyWhenConfirmed) {
  const std::string question = "? Are you sure you want to delete: c1 (y/N) \n";
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::vector<std::string> calls;
    std::string error;
  };
  const std::string deleted = fmt::format("delete {} c1", kProject);
  // "n" sends no deletion. "y" sends one. --force skips the question. "locked" fails with no
  // output.
  const std::vector<Case> cases = {
      {{"rm", "c1"}, "n\n", question + "Cluster not deleted\n", {}},
      {{"delete", "c1"}, "y\n", question + "Cluster 'c1' deleted\n", {deleted}},
      {{"delete", "c1", "--force"}, "", "Cluster 'c1' deleted\n", {deleted}},
      {{"delete", "locked", "--force"}, "", "", {fmt::format("delete {} locked", kProject)}, "cluster locked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.input);
    // Cleared because the fake is shared by every case in the loop.
    fake_->calls.clear();
    auto r = Execute(c.args, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(fake_->calls, c.calls);
    // An empty expected error means the run must succeed. Otherwise the message must match
    // exactly.
    if (c.error.empty()) {
      EXPECT_TRUE(r.status.has_value()) << r.status.error().Message();
    } else {
      ASSERT_FALSE(r.status.has_value());
      EXPECT_EQ(r.status.error().Message(), c.error);
    }
  }
}

}  // namespace
}  // namespace tessocli::cirra::clusters
