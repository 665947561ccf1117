// The built program with a configuration directory of its own: profile
// loading at start-up, its failure, and the config commands end to end.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

using Process = tessocli::testsupport::ProgramResult;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() /
            fmt::format("tessocli-program-{}-{}", ::getpid(),
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home_);
    fs::create_directories(ConfigDir());
  }
  void TearDown() override { fs::remove_all(home_); }

  fs::path ConfigDir() const { return home_ / "xdg"; }
  fs::path ConfigFile() const { return ConfigDir() / "tessocli.toml"; }
  void WriteConfig(const std::string& content) const { std::ofstream(ConfigFile()) << content; }

  // Runs the program with a clean environment plus `env`, `input` on its
  // standard input.
  Process Run(const std::vector<std::string>& args, const std::string& input = "",
              const std::vector<std::string>& env = {}) const {
    std::vector<std::string> environment = {"HOME=" + home_.string(), "XDG_CONFIG_HOME=" + ConfigDir().string(),
                                            "PATH=/usr/bin:/bin"};
    environment.insert(environment.end(), env.begin(), env.end());
    return tessocli::testsupport::RunProgram({.args = args, .env = environment, .input = input});
  }

  static unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  fs::path home_;
};

TEST_F(Program, UnreadableConfigurationEndsRunsThatLoadIt) {
  WriteConfig("[work\n");
  for (const auto& args : std::vector<std::vector<std::string>>{{"config", "list"}, {"config", "set", "output", "json"}}) {
    SCOPED_TRACE(args[1]);
    Process p = Run(args);
    EXPECT_EQ(p.exit_status, 1);
    EXPECT_EQ(p.out, "");
    EXPECT_THAT(p.err, MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} "
                                    "Error loading config: [^\n]+\n"));
  }
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"config", "--help"}, {"config", "list", "--help"}, {"--version"}, {"iam"}, {}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    Process p = Run(args);
    EXPECT_EQ(p.exit_status, 0);
    EXPECT_THAT(p.err, Not(HasSubstr("Error loading config")));
  }
  // A file that cannot be read (root reads any file, so a pipe stands in).
  fs::remove(ConfigFile());
  ASSERT_EQ(::mkfifo(ConfigFile().c_str(), 0600), 0);
  Process p = Run({"config", "list"});
  EXPECT_EQ(p.exit_status, 1);
  EXPECT_THAT(p.err, HasSubstr("Error loading config: read " + ConfigFile().string() + ": not a regular file\n"));
}

TEST_F(Program, ProfileSelectionReachesTheConfigCommands) {
  WriteConfig("[work]\n[team]\n");
  const std::string id = "5e2211c17a3e5a48f5497de3";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string wantTable;
  };
  const std::vector<Case> cases = {
      {{"config", "set", "project_id", id, "-P", "Work"}, {}, "work"},
      {{"config", "set", "project_id", id}, {"TCLI_PROFILE=Team"}, "team"},
      {{"config", "set", "project_id", id}, {}, "default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wantTable);
    WriteConfig("[work]\n[team]\n");
    Process p = Run(c.args, "", c.env);
    EXPECT_EQ(p.exit_status, 0) << p.err;
    EXPECT_EQ(p.out, "Updated property 'project_id'\n");
    EXPECT_THAT(Slurp(ConfigFile()), HasSubstr(fmt::format("[{}]\nproject_id = '{}'", c.wantTable, id)));
    EXPECT_EQ(Mode(ConfigFile()), 0600u);
  }
}

TEST_F(Program, DeleteAnsweredThroughStandardInput) {
  WriteConfig("[work]\n[team]\n");
  Process no = Run({"config", "delete", "work"}, "n\n");
  EXPECT_EQ(no.exit_status, 0);
  EXPECT_EQ(no.out, "? Are you sure you want to delete: work (y/N) \nProfile not deleted\n");
  EXPECT_THAT(Slurp(ConfigFile()), HasSubstr("[work]"));

  Process yes = Run({"config", "rm", "work"}, "y\n");
  EXPECT_EQ(yes.exit_status, 0);
  EXPECT_THAT(yes.out, HasSubstr("Profile 'work' deleted\n"));
  EXPECT_THAT(Slurp(ConfigFile()), Not(HasSubstr("[work]")));
}

}  // namespace
