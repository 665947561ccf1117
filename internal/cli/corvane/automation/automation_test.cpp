// The automation commands in process against a fake store handed out by the
// store factory: the watch's polling and the update's message.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "corvmgr/automation_records.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/corvane/automation/watch.h"
#include "internal/cli/store_factory.h"
#include "internal/clitest/run_command.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"
#include "internal/store/store.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::corvane::automation {
namespace {

// A project identifier in the shape the project check accepts; SetUp makes it the profile's
// project, so every call the fake records ends with it.
constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Answers the statuses in turn; an empty status in the script is an error.
class FakeStore : public store::Store {
 public:
  // The script has one entry per poll, and a nullopt entry fails that poll; it must not be empty,
  // and once it runs out its last entry answers every later poll.
  std::vector<std::optional<corvmgr::AutomationStatus>> statuses;
  // Every store call in order; its length after the push picks the status to answer, so clearing
  // it restarts the script.
  std::vector<std::string> calls;

  Result<corvmgr::AutomationStatus> GetAutomationStatus(const std::string& project) override {
    calls.push_back("status " + project);
    // Worked: with two statuses, polls 1, 2 and 3 read indexes 0, 1 and min(3,2)-1=1; an empty
    // script makes the index wrap and at() throw std::out_of_range.
    auto next = statuses.at(std::min(calls.size(), statuses.size()) - 1);
    if (!next) return Fail(Error("status unavailable"));
    return *next;
  }
  Status UpdateAutomationConfig(const std::string& project, const corvmgr::AutomationConfig& config) override {
    // The version is recorded so a test can see which document reached the store.
    calls.push_back("update " + project + " version " + std::to_string(config.Version));
    return Ok();
  }
};

// Every process gets the same hostname and name, so only the achieved versions differ; StatusOf(5,
// {5, 4}) has goal 5 and one process still at 4.
corvmgr::AutomationStatus StatusOf(std::int64_t goal, std::vector<std::int64_t> achieved) {
  corvmgr::AutomationStatus status;
  status.GoalVersion = goal;
  for (std::int64_t version : achieved) {
    status.Processes.push_back({.Hostname = "h", .LastGoalVersionAchieved = version, .Name = "p"});
  }
  return status;
}

class AutomationCommandsTest : public testing::Test {
 protected:
  void SetUp() override { config::SetProjectID(kProject); }
  // The profile values are process-wide, so each one a test sets is reset here or it would leak
  // into later tests.
  void TearDown() override {
    config::SetProjectID("");
    config::SetOutput("");
    config::SetCorvaneURL("");
  }

  // A fresh root per run, so the command parses its arguments as a subcommand whose name is the
  // first argument.
  clitest::CommandRun Execute(std::unique_ptr<cmdline::Command> cmd, std::vector<std::string> args) {
    auto root = clitest::TestRoot();
    root->AddCommand(std::move(cmd));
    return clitest::RunCommand(*root, std::move(args));
  }


  std::shared_ptr<FakeStore> fake_ = std::make_shared<FakeStore>();
  // Every store a command asks for is fake_, whatever the context, so tests script it and read its
  // calls directly.
  cli::ScopedStoreFactory factory_{[this](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake_; }};
};

TEST_F(AutomationCommandsTest, WatchPollsUntilEveryProcessReachesTheGoal) {
  const std::string done = "\nChanges deployed successfully\n";
  struct Case {
    std::string name;
    std::vector<std::optional<corvmgr::AutomationStatus>> statuses;
    std::string profile_output;
    size_t polls;
    std::string out;
    std::string error;
  };
  // One dot per poll that finds a process behind the goal, then the success text: in the third
  // case polls 1 and 2 see a process at 4 against goal 5 and poll 3 sees all at 6, hence two dots;
  // with json output, null replaces the text.
  const std::vector<Case> cases = {
      {"no process: done at once", {StatusOf(5, {})}, "", 1, done},
      {"one process behind, then all there", {StatusOf(5, {4}), StatusOf(5, {5})}, "", 2, "." + done},
      {"a later process behind counts too", {StatusOf(5, {5, 4}), StatusOf(5, {5, 4}), StatusOf(6, {6, 6})}, "", 3,
       ".." + done},
      {"profile output json prints null", {StatusOf(2, {2})}, "json", 1, "null\n"},
      {"an error ends the watch", {StatusOf(5, {4}), std::nullopt}, "", 2, ".", "status unavailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake is shared by every case, so its script and call log are reset each time.
    fake_->statuses = c.statuses;
    fake_->calls.clear();
    config::SetOutput(c.profile_output);
    auto opts = std::make_shared<WatchOpts>();
    size_t sleeps = 0;
    opts->Sleep = [&sleeps](std::chrono::milliseconds) { ++sleeps; };
    auto r = Execute(WatchBuilder(opts), {"watch"});
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(fake_->calls, std::vector<std::string>(c.polls, std::string("status ") + kProject));
    // One sleep between consecutive polls and none after the last.
    EXPECT_EQ(sleeps, c.polls - 1);
    if (c.error.empty()) {
      EXPECT_TRUE(r.status.has_value()) << r.status.error().Message();
    } else {
      ASSERT_FALSE(r.status.has_value());
      EXPECT_EQ(r.status.error().Message(), c.error);
    }
  }
}

// The message goes to the process's standard output, not the command's
// writer, with the profile's URL as it is, even empty.
TEST_F(AutomationCommandsTest, UpdateWithAnEmptyProfileURL) {
  const testsupport::TempDir dir("automation");
  const auto path = dir.File("automation.json");
  std::ofstream(path) << R"({"version":9})";
  config::SetCorvaneURL("");
  std::ostringstream process_out;
  // The update writes its message to std::cout itself, so the stream's buffer is swapped for a
  // capture and restored right after the run.
  auto* previous = std::cout.rdbuf(process_out.rdbuf());
  auto r = Execute(UpdateBuilder(), {"update", "--file", path.string()});
  std::cout.rdbuf(previous);

  ASSERT_TRUE(r.status.has_value()) << r.status.error().Message();
  EXPECT_EQ(r.out, "");
  // An empty profile URL leaves the message starting at v2/.
  EXPECT_EQ(process_out.str(), std::string("Changes are being applied, please check v2/") + kProject +
                                   "#deployment/topology for status\n");
  EXPECT_EQ(fake_->calls, std::vector<std::string>{std::string("update ") + kProject + " version 9"});
}

TEST(AutomationGroup, ChildrenInOrderAndNoAliases) {
  auto group = Builder();
  EXPECT_TRUE(group->Aliases.empty());
  std::vector<std::string> names;
  for (const auto& child : group->Commands()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"status", "describe", "update", "watch"}));
}

}  // namespace
}  // namespace tessocli::corvane::automation
