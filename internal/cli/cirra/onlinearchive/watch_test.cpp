// The online-archive watch in process, with a fake store and the pause
// between polls replaced: which states it waits through and what it prints.
#include <gtest/gtest.h>

#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/storetest/watch_testing.h"
#include "internal/store/store.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {
namespace {

// Project id passed to RunWatch and expected in each recorded call.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Fake store that answers each OnlineArchive call with the front entry of states, removing that
// entry. It records every call's project, cluster and id. Once states is empty, it fails with
// "archive gone".
class ArchiveStates : public store::Store {
 public:
  std::vector<std::string> states;
  std::vector<std::string> calls;

  Result<tesseracirra::OnlineArchive> OnlineArchive(const std::string& project, const std::string& cluster,
                                                    const std::string& id) override {
    calls.push_back(project + " " + cluster + " " + id);
    if (states.empty()) return Fail(Error("archive gone"));
    // Only State is filled, since the watch reads nothing else.
    tesseracirra::OnlineArchive archive{.State = states.front()};
    states.erase(states.begin());
    return archive;
  }
};

// Runs `watch a1 --clusterName c1` in project kProject. The opts the helper creates are handed to
// WatchBuilder so the pause between polls is replaced and recorded in pauses.
storetest::WatchRun Watch(std::shared_ptr<ArchiveStates> fake) {
  return storetest::RunWatch<WatchOpts>([](auto opts) { return WatchBuilder(opts); }, fake,
                                           {"watch", "a1", "--clusterName", "c1"}, kProject);
}

TEST(OnlineArchiveWatch, WaitsThroughPendingAndPausingOnly) {
  auto fake = std::make_shared<ArchiveStates>();
  // Three waiting states then one other state, so the watch ends on the fourth poll after three
  // pauses.
  fake->states = {"PENDING", "PAUSING", "PENDING", ""};
  auto w = Watch(fake);
  ASSERT_TRUE(w.status.has_value()) << w.status.error().Message();
  EXPECT_EQ(w.out, "...\nOnline archive available.\n");  // a dot for each unfinished poll
  EXPECT_EQ(w.pauses, std::vector<std::chrono::milliseconds>(3, cli::kWatchInterval));
  // Each of the four polls sends the same project, cluster and archive id.
  EXPECT_EQ(fake->calls, std::vector<std::string>(4, std::string(kProject) + " c1 a1"));
}

TEST(OnlineArchiveWatch, AFailedPollEndsTheWatchWithItsError) {
  auto fake = std::make_shared<ArchiveStates>();
  // One PENDING answer prints a dot. The second poll finds states empty, and its error ends the
  // watch.
  fake->states = {"PENDING"};
  auto w = Watch(fake);
  ASSERT_FALSE(w.status.has_value());
  EXPECT_EQ(w.status.error().Message(), "archive gone");
  EXPECT_EQ(w.out, ".");
}

}  // namespace
}  // namespace tessocli::cirra::onlinearchive
