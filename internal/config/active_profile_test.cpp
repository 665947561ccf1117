/*
 * Runs InitProfile on real files in a temporary directory, with TCLI_PROFILE set or removed in
 * each case. Each case checks both the chosen profile name and the text written back into the flag
 * variable.
 */
#include "internal/config/active_profile.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "internal/config/profile.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::config {
namespace {

TEST(InitProfileTest, SelectsTheActiveProfile) {
  struct Case {
    std::string name;
    std::string file;
    std::string flag;
    std::optional<std::string> env;  // TCLI_PROFILE
    std::string wantName;
    // The variable after the call: the setting is stored as written while the profile name is
    // lower-cased.
    std::string wantVariable;
  };
  const std::string two = "[work]\n[team]\n";
  const std::vector<Case> cases = {
      {"flag, lower-cased", two, "Work", {}, "work", "Work"},
      {"flag wins over everything", "profile = \"team\"\n" + two, "work", "team", "work", "work"},
      {"environment, lower-cased", two, "", "Team", "team", "Team"},
      {"environment over top level", "profile = \"work\"\n" + two, "", "team", "team", "team"},
      {"empty environment ignored", "profile = \"work\"\n" + two, "", "", "work", "work"},
      {"top level", "profile = \"Team\"\n" + two, "", {}, "team", "Team"},
      {"default table", "[default]\nprofile = \"team\"\n[work]\n", "", {}, "team", "team"},
      {"non-text setting is unset", "profile = 3\n[work]\n", "", {}, "default", ""},
      {"the only profile", "[Solo]\nproject_id = \"x\"\n", "", {}, "solo", ""},
      {"several profiles", two, "", {}, "default", ""},
      {"no file", "", "", {}, "default", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const testsupport::TempDir dir("tessocli-init");
    // An empty file text writes no file at all, which is the "no file" case.
    if (!c.file.empty()) std::ofstream(dir.File("tessocli.toml")) << c.file;
    // Setting the variable to empty, unlike removing it, checks that an empty value is ignored.
    if (c.env) {
      ::setenv("TCLI_PROFILE", c.env->c_str(), 1);
    } else {
      ::unsetenv("TCLI_PROFILE");
    }
    // Constructed as "default", the name expected when nothing selects a profile.
    Profile profile("default", dir.path().string());
    std::string variable = c.flag;
    ASSERT_TRUE(InitProfile(profile, variable));
    EXPECT_EQ(profile.Name(), c.wantName);
    EXPECT_EQ(variable, c.wantVariable);
  }
  ::unsetenv("TCLI_PROFILE");
}

// A file that fails to load stops InitProfile before naming, so even the flag value leaves the
// name at "default".
TEST(InitProfileTest, LoadErrorIsReturned) {
  const testsupport::TempDir dir("tessocli-init-bad");
  std::ofstream(dir.File("tessocli.toml")) << "= broken\n";
  Profile profile("default", dir.path().string());
  std::string variable = "work";
  EXPECT_FALSE(InitProfile(profile, variable));
  EXPECT_EQ(profile.Name(), "default");
}

}  // namespace
}  // namespace tessocli::config
