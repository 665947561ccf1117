/*
 * Unit-tests the deployment watch loop against a scripted status store. StatusSequence hands back
 * canned automation statuses and records each project asked for, and StatusOf builds a status from
 * a goal version and the version each process reached. Every case checks the returned error, the
 * number of polls and the sleeps between them. The watch gets a recording sleeper and a writer
 * reported as not a terminal, so it never really waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <vector>

#include "corvmgr/automation_records.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {
namespace {

// Answers the statuses in turn; the last one repeats.
class StatusSequence : public store::AutomationStatusGetter {
 public:
  explicit StatusSequence(std::vector<Result<corvmgr::AutomationStatus>> answers) : answers_(std::move(answers)) {}
  Result<corvmgr::AutomationStatus> GetAutomationStatus(const std::string& project) override {
    projects.push_back(project);
    // Index min(calls, answers) - 1: with answers {a, b}, calls 1, 2 and 3 return a, b and b;
    // answers must not be empty.
    return answers_[std::min(projects.size(), answers_.size()) - 1];
  }
  std::vector<std::string> projects;

 private:
  std::vector<Result<corvmgr::AutomationStatus>> answers_;
};

corvmgr::AutomationStatus StatusOf(std::int64_t goal, std::vector<std::int64_t> reached) {
  corvmgr::AutomationStatus status;
  status.GoalVersion = goal;
  for (auto version : reached) {
    corvmgr::ProcessStatus process;
    process.LastGoalVersionAchieved = version;
    status.Processes.push_back(process);
  }
  return status;
}

TEST(ClusterWatcher, PollsUntilEveryProcessReachedTheGoal) {
  struct Case {
    std::string name;
    std::vector<Result<corvmgr::AutomationStatus>> answers;
    std::size_t polls;
    std::string error;
  };
  // An empty process list counts as done on the first poll. Otherwise every process must reach the
  // goal, and an error answer stops the watch at once.
  const std::vector<Case> cases = {
      {"no process is done at once", {StatusOf(3, {})}, 1, ""},
      {"waits for the last process", {StatusOf(3, {3, 2}), StatusOf(3, {2, 3}), StatusOf(3, {3, 3})}, 3, ""},
      {"an error ends the watch", {StatusOf(3, {2}), Fail(Error("boom"))}, 2, "boom"},
  };
  for (const auto& c : cases) {
    StatusSequence store(c.answers);
    cli::WatchOpts watch;
    std::ostringstream out;
    watch.OutWriter = &out;
    std::vector<std::chrono::milliseconds> slept;
    watch.Sleep = [&](std::chrono::milliseconds ms) { slept.push_back(ms); };
    watch.Terminal = [](const std::ostream&) { return false; };

    auto status = watch.Watch(cli::DeploymentWatcher(store, "p1"));
    EXPECT_EQ(status ? "" : status.error().Message(), c.error) << c.name;
    EXPECT_EQ(store.projects, std::vector<std::string>(c.polls, "p1")) << c.name;
    // One kWatchInterval sleep between consecutive polls, none after the last.
    EXPECT_EQ(slept, std::vector<std::chrono::milliseconds>(c.polls - 1, cli::kWatchInterval)) << c.name;
  }
}

}  // namespace
}  // namespace tessocli::corvane::clusters
