// The `corvane` and `ambrel` roots in the program's tree, with stand-in leaves
// below them: the service value a leaf sees, the API-key check, the one
// command path exempt from it, and the order of the steps.

#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "internal/cli/require/require.h"
#include "internal/cli/root/root.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"

namespace tessocli::corvane {
namespace {

const std::string kMissingKeys = "missing credentials\n\nTo set credentials, run: tessocli config";

class ManagerRoots : public ::testing::Test {
 protected:
  // Adds the stand-in leaf `path` below the tree's `group`; running it
  // records the service value it sees.
  void AddLeaf(cmdline::Command& root, const std::string& group, const std::vector<std::string>& path) {
    cmdline::Command* parent = root.FindChild(group);
    ASSERT_NE(parent, nullptr) << group;
    cmdline::Command& leaf = clitest::StandInLeaf(*parent, path);
    leaf.Args = require::NoArgs();
    leaf.RunE = [this](cmdline::Command&, const cmdline::ArgList&) {
      seen_ = config::Service();
      return Ok();
    };
  }


  Result<std::string> Run(const std::vector<std::string>& args) {
    auto root = root::Builder(&profile_, args);
    for (const std::string group : {"corvane", "ambrel"}) {
      if (root->FindChild(group) == nullptr) continue;  // a run builds the root it names alone
      for (const std::vector<std::string>& leaf :
           {std::vector<std::string>{"probe", "run"}, {"owner", "create"}, {"owner", "list"}}) {
        AddLeaf(*root, group, leaf);
      }
    }
    auto run = clitest::RunCommand(*root, args);
    if (!run.status) {
      EXPECT_EQ(run.err, fmt::format("Error: {}\n", run.status.error().Message()));
      return Fail(run.status.error());
    }
    EXPECT_EQ(run.err, "");
    return seen_.value_or("(leaf did not run)");
  }

  std::string profile_;
  std::optional<std::string> seen_;
};

TEST_F(ManagerRoots, ServiceValueAndKeyCheck) {
  struct Case {
    std::vector<std::string> args;
    bool keys;
    std::string want;  // the service the leaf saw, or the error message
  };
  const Case cases[] = {
      {{"corvane", "probe", "run"}, true, "corvane"},
      {{"cv", "probe", "run"}, true, "corvane"},
      {{"ab", "probe", "run"}, true, "ambrel"},
      {{"corvane", "probe", "run"}, false, kMissingKeys},
      {{"ambrel", "probe", "run"}, false, kMissingKeys},
      {{"corvane", "owner", "create"}, false, "corvane"},
      {{"cv", "owner", "create"}, false, "corvane"},
      {{"cv", "owner", "list"}, false, kMissingKeys},
      {{"ab", "owner", "create"}, false, kMissingKeys},
      // The leaf's argument rule runs before the root's step.
      {{"cv", "probe", "run", "extra"}, false,
       "\"tessocli corvane probe run\" accepts no arguments\n\nUsage:  tessocli corvane probe run [flags]"},
  };
  config::Profile& profile = config::Default();
  int n = 0;
  for (const Case& c : cases) {
    const std::string label = ::testing::PrintToString(c.args) + (c.keys ? " with keys" : "");
    SCOPED_TRACE(label);
    // A profile of its own per case, stored service "cloud", so the in-memory
    // settings of earlier cases do not leak into it.
    profile.SetName(fmt::format("manager-roots-{}", n++));
    profile.SetService(config::CloudService);
    if (c.keys) {
      profile.SetPublicAPIKey("pub");
      profile.SetPrivateAPIKey("priv");
    }
    seen_.reset();
    Result<std::string> got = Run(c.args);
    EXPECT_EQ(got ? *got : got.error().Message(), c.want);
  }
}

}  // namespace
}  // namespace tessocli::corvane
