// The serverless watch in process against a fake store: one dot per poll that
// is not done, the closing text, and the first error ending the wait.
#include <gtest/gtest.h>

#include <optional>

#include "internal/cli/cirra/serverless/watch.h"
#include "internal/storetest/watch_testing.h"
#include "internal/store/store.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::serverless {
namespace {

constexpr const char* kProject = "5e2211c17a3e5a48f5497de3";

// Answers the states in turn; nullopt is an error.
class FakeStore : public store::Store {
 public:
  std::vector<std::optional<std::string>> states;
  std::vector<std::string> calls;

  Result<tesseracirra::Cluster> ServerlessInstance(const std::string& project, const std::string& name) override {
    calls.push_back(project + " " + name);
    auto next = states.at(calls.size() - 1);
    if (!next) return Fail(Error("instance deleted"));
    return tesseracirra::Cluster{.Name = name, .StateName = *next};
  }
};

TEST(ServerlessWatch, PollsUntilTheInstanceIsIdle) {
  const std::string done = "\nInstance available.\n";
  struct Case {
    std::string name;
    std::vector<std::optional<std::string>> states;
    std::string out;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"idle at once", {"IDLE"}, done},
      {"creating, empty and lower case go on", {"CREATING", "", "idle", "IDLE"}, "..." + done},
      {"deleted while watched", {"CREATING", std::nullopt}, ".", "instance deleted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeStore>();
    fake->states = c.states;
    auto run = storetest::RunWatch<cli::WatchCommandOpts>([](auto opts) { return WatchBuilder(opts); }, fake,
                                                             {"watch", "sl1"}, kProject);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(fake->calls, std::vector<std::string>(c.states.size(), std::string(kProject) + " sl1"));
    EXPECT_EQ(run.pauses.size(), c.states.size() - 1);
    EXPECT_EQ(run.ErrorText(), c.error);
  }
}

}  // namespace
}  // namespace tessocli::cirra::serverless
