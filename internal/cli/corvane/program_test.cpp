// The built program: the help of the two management-server roots, which needs
// neither a readable configuration nor API keys.

#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::corvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(ManagerRootsProgram, HelpNeedsNoProfile) {
  // A configuration that cannot be read would end any run that loads it.
  const testsupport::TempDir home("tessocli-manager-roots");
  std::ofstream(home.File("tessocli.toml")) << "[work\n";

  struct Case {
    std::vector<std::string> args;
    std::string head;     // Short and usage line
    std::string aliases;  // the Aliases section
  };
  const std::string corvane = "Corvane operations.\n\nUsage:\n  tessocli corvane ";
  const std::string ambrel = "Tessera Ambrel operations.\n\nUsage:\n  tessocli ambrel ";
  const Case cases[] = {
      {{"corvane"}, corvane, "corvane, cv"},
      {{"cv", "--help"}, corvane, "corvane, cv"},
      {{"ambrel", "-h"}, ambrel, "ambrel, ab"},
      {{"ab"}, ambrel, "ambrel, ab"},
      // Words below a group that name no child show the group's help; the
      // server administration groups are not in the ambrel tree.
      {{"ab", "owner", "create"}, ambrel, "ambrel, ab"},
      {{"ambrel", "serverUsage"}, ambrel, "ambrel, ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto p = testsupport::RunProgram(
        {.args = c.args, .env = {"HOME=" + home.path().string(), "XDG_CONFIG_HOME=" + home.path().string(), "PATH=/usr/bin:/bin"}});
    EXPECT_EQ(p.exit_status, 0);
    EXPECT_THAT(p.out, StartsWith(c.head));
    EXPECT_THAT(p.out, HasSubstr(fmt::format("\nAliases:\n  {}\n", c.aliases)));
    EXPECT_EQ(p.err, "");
  }
}

// `rm` runs `delete` in the clusters groups as everywhere: the help of
// `unmanage` names no alias that never reaches it.
TEST(ManagerRootsProgram, UnmanageHelpNamesNoAlias) {
  const testsupport::TempDir home("tessocli-manager-unmanage");
  for (const char* root : {"corvane", "ambrel"}) {
    SCOPED_TRACE(root);
    auto p = testsupport::RunProgram({.args = {root, "clusters", "unmanage", "--help"},
                                                .env = {"HOME=" + home.path().string(),
                                                        "XDG_CONFIG_HOME=" + home.path().string(), "PATH=/usr/bin:/bin"}});
    EXPECT_EQ(p.exit_status, 0);
    EXPECT_THAT(p.out, StartsWith("This commands only removes entries from the automation config"));
    EXPECT_THAT(p.out, Not(HasSubstr("Aliases:")));
  }
}

}  // namespace
}  // namespace tessocli::corvane
