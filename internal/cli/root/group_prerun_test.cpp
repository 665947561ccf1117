// The persistent pre-run steps of the four group roots: the service value of
// the run and the credentials check, with its two exemptions.

#include <sstream>

#include <gtest/gtest.h>

#include "internal/cli/ambrel/ambrel.h"
#include "internal/cli/cirra/cirra.h"
#include "internal/cli/corvane/corvane.h"
#include "internal/cli/iam/iam.h"
#include "internal/clitest/run_command.h"
#include "internal/config/profile.h"

namespace tessocli::root {
namespace {

// Adds the stand-in leaf `path` (one or two words) below `group`; running it
// sets *ran.
void AddLeaf(cmdline::Command& group, const std::vector<std::string>& path, bool* ran) {
  clitest::StandInLeaf(group, path).RunE = [ran](cmdline::Command&, const cmdline::ArgList&) {
    *ran = true;
    return Ok();
  };
}
TEST(GroupPreRun, ServiceValueAndCredentials) {
  const std::string missing = "missing credentials\n\nTo set credentials, run: tessocli config";
  struct Case {
    std::string name;
    std::unique_ptr<cmdline::Command> (*group)();
    std::vector<std::string> leaf;
    std::vector<std::string> args;
    bool keys;
    std::string storedService;  // the profile's own service before the run
    std::string wantService;
    bool wantRan;
  };
  const std::vector<Case> cases = {
      {"cirra without keys", cirra::Builder, {"probe", "list"}, {"cirra", "probe", "list"}, false, "", "cloud",
       false},
      {"cirra with keys", cirra::Builder, {"probe", "list"}, {"cirra", "probe", "list"}, true, "", "cloud",
       true},
      {"cirra keeps cloudgov", cirra::Builder, {"probe", "list"}, {"cirra", "probe", "list"}, true, "cloudgov",
       "cloudgov", true},
      {"cirra quickstart exempt", cirra::Builder, {"quickstart"}, {"cirra", "quickstart"}, false, "", "cloud", true},
      {"corvane owner create exempt", corvane::Builder, {"owner", "create"}, {"corvane", "owner", "create"}, false,
       "cloud", "corvane", true},
      {"cv alias exempt too", corvane::Builder, {"owner", "create"}, {"cv", "owner", "create"}, false, "", "corvane",
       true},
      {"corvane other leaf", corvane::Builder, {"owner", "list"}, {"cv", "owner", "list"}, false, "", "corvane",
       false},
      {"ambrel has no exemption", ambrel::Builder, {"owner", "create"}, {"ab", "owner", "create"}, false, "",
       "ambrel", false},
      {"ambrel over a cloud profile", ambrel::Builder, {"servers", "list"}, {"ambrel", "servers", "list"}, true,
       "cloud", "ambrel", true},
      // The probe is a leaf of its own: iam's real groups would send requests.
      {"iam without keys", iam::Builder, {"probe", "list"}, {"iam", "probe", "list"}, false, "", "cloud",
       false},
      {"iam keeps corvane", iam::Builder, {"probe", "list"}, {"iam", "probe", "list"}, true, "corvane",
       "corvane", true},
  };
  config::Profile& profile = config::Default();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a profile of its own name, so in-memory settings of
    // earlier cases do not leak into it.
    profile.SetName(fmt::format("group-prerun-{}", n++));
    // The tree is built while the profile names no service: building
    // `cirra clusters create` asks the service for its default version, and
    // a cloud profile's service is beyond this machine.
    bool ran = false;
    auto root = clitest::TestRoot(/*print_errors=*/true);
    auto group = c.group();
    AddLeaf(*group, c.leaf, &ran);
    root->AddCommand(std::move(group));

    if (c.keys) {
      profile.SetPublicAPIKey("pub");
      profile.SetPrivateAPIKey("priv");
    }
    if (!c.storedService.empty()) profile.SetService(c.storedService);
    auto [status, out, err] = clitest::RunCommand(*root, c.args);

    EXPECT_EQ(ran, c.wantRan);
    EXPECT_EQ(status.has_value(), c.wantRan);
    if (!status) {
      EXPECT_EQ(status.error().Message(), missing);
      EXPECT_EQ(err, "Error: " + missing + "\n");
    }
    EXPECT_EQ(profile.Service(), c.wantService);
  }
}

}  // namespace
}  // namespace tessocli::root
