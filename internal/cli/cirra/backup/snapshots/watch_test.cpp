// The snapshot watch in process against a fake store: one dot per poll that
// is not done, the closing text, and the first error ending the wait.
#include <gtest/gtest.h>

#include <optional>

#include "internal/cli/cirra/backup/snapshots/watch.h"
#include "internal/storetest/watch_testing.h"
#include "internal/store/store.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup::snapshots {
namespace {

// The project passed to the command; it is expected as the first word of every recorded store
// call.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Answers the statuses in turn; nullopt is an error.
class FakeStore : public store::Store {
 public:
  // One answer per poll, in order. The list must hold at least as many entries as there are polls,
  // since at() throws past its end.
  std::vector<std::optional<std::string>> statuses;
  std::vector<std::string> calls;

  Result<tesseracirra::CloudProviderSnapshot> Snapshot(const std::string& project, const std::string& cluster,
                                                       const std::string& id) override {
    calls.push_back(project + " " + cluster + " " + id);
    // After the push, size minus one is the index of this call, 0 for the first.
    auto next = statuses.at(calls.size() - 1);
    if (!next) return Fail(Error("snapshot not found"));
    return tesseracirra::CloudProviderSnapshot{.ID = id, .Status = *next};
  }
};

TEST(SnapshotWatch, PollsUntilTheSnapshotCompletesOrFails) {
  const std::string done = "\nSnapshot changes completed.\n";
  struct Case {
    std::string name;
    std::vector<std::optional<std::string>> statuses;
    std::string out;
    std::string error;
  };
  // Each answer that is not done prints one dot, so three such answers give "..." before the
  // closing text. The error case prints its one dot and then only the error.
  const std::vector<Case> cases = {
      {"completed at once", {"completed"}, done},
      {"queued, empty and another case go on", {"queued", "", "Completed", "completed"}, "..." + done},
      {"failed ends it too", {"inProgress", "failed"}, "." + done},
      {"an error ends the wait", {"queued", std::nullopt}, ".", "snapshot not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeStore>();
    fake->statuses = c.statuses;
    // RunWatch builds the command over the fake store and runs it with these arguments and the
    // project.
    auto run = storetest::RunWatch<WatchOpts>([](auto opts) { return WatchBuilder(opts); }, fake,
                                                 {"watch", "s1", "--clusterName", "c1"}, kProject);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(fake->calls, std::vector<std::string>(c.statuses.size(), std::string(kProject) + " c1 s1"));
    // Every poll except the last is followed by a pause, so there is one pause fewer than polls.
    EXPECT_EQ(run.pauses.size(), c.statuses.size() - 1);
    EXPECT_EQ(run.ErrorText(), c.error);
  }
}

}  // namespace
}  // namespace tessocli::cirra::backup::snapshots
