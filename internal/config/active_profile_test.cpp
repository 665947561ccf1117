#include "internal/config/active_profile.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "internal/config/profile.h"

namespace tessocli::config {
namespace {

namespace fs = std::filesystem;

TEST(InitProfileTest, SelectsTheActiveProfile) {
  struct Case {
    std::string name;
    std::string file;
    std::string flag;
    std::optional<std::string> env;  // TCLI_PROFILE
    std::string wantName;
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
  const fs::path dir = fs::temp_directory_path() / fmt::format("tessocli-init-{}", ::getpid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (!c.file.empty()) std::ofstream(dir / "tessocli.toml") << c.file;
    if (c.env) {
      ::setenv("TCLI_PROFILE", c.env->c_str(), 1);
    } else {
      ::unsetenv("TCLI_PROFILE");
    }
    Profile profile("default", dir.string());
    std::string variable = c.flag;
    ASSERT_TRUE(InitProfile(profile, variable));
    EXPECT_EQ(profile.Name(), c.wantName);
    EXPECT_EQ(variable, c.wantVariable);
  }
  ::unsetenv("TCLI_PROFILE");
  fs::remove_all(dir);
}

TEST(InitProfileTest, LoadErrorIsReturned) {
  const fs::path dir = fs::temp_directory_path() / fmt::format("tessocli-init-bad-{}", ::getpid());
  fs::create_directories(dir);
  std::ofstream(dir / "tessocli.toml") << "= broken\n";
  Profile profile("default", dir.string());
  std::string variable = "work";
  EXPECT_FALSE(InitProfile(profile, variable));
  EXPECT_EQ(profile.Name(), "default");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tessocli::config
