// The serverless watch in process against a fake store: one dot per poll that
// is not done, the closing text, and the first error ending the wait.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "internal/cli/cirra/serverless/watch.h"
#include "internal/cli/store_factory.h"
#include "internal/config/profile.h"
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
  config::SetProjectID(kProject);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_shared<FakeStore>();
    fake->states = c.states;
    cli::ScopedStoreFactory factory([&](const Context&) -> Result<std::shared_ptr<store::Store>> { return fake; });
    auto opts = std::make_shared<cli::WatchCommandOpts>();
    size_t sleeps = 0;
    opts->Sleep = [&sleeps](std::chrono::milliseconds) { ++sleeps; };
    opts->Terminal = [](const std::ostream&) { return false; };
    cmdline::Command root("tessocli");
    root.SilenceUsage = true;
    root.SilenceErrors = true;
    root.AddCommand(WatchBuilder(opts));
    std::ostringstream out;
    root.SetOut(&out);
    root.SetArgs({"watch", "sl1"});
    Status status = root.Execute();
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(fake->calls, std::vector<std::string>(c.states.size(), std::string(kProject) + " sl1"));
    EXPECT_EQ(sleeps, c.states.size() - 1);
    if (c.error.empty()) {
      EXPECT_TRUE(status.has_value()) << status.error().Message();
    } else {
      ASSERT_FALSE(status.has_value());
      EXPECT_EQ(status.error().Message(), c.error);
    }
  }
  config::SetProjectID("");
}

}  // namespace
}  // namespace tessocli::cirra::serverless
