// The built program with a configuration directory of its own: profile
// loading at start-up, its failure, and the config commands end to end.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::cli::config {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

using Process = testsupport::ProgramResult;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(ConfigDir()); }

  fs::path ConfigDir() const { return home_.File("xdg"); }
  fs::path ConfigFile() const { return ConfigDir() / "tessocli.toml"; }
  // A private configuration file, as the program creates it (writes keep the
  // mode of a file that exists).
  void WriteConfig(const std::string& content) const {
    std::ofstream(ConfigFile()) << content;
    fs::permissions(ConfigFile(), fs::perms(0600));
  }

  // Runs the program with a clean environment plus `env`, `input` on its
  // standard input.
  Process Run(const std::vector<std::string>& args, const std::string& input = "",
              const std::vector<std::string>& env = {}) const {
    std::vector<std::string> environment = {"HOME=" + home_.path().string(), "XDG_CONFIG_HOME=" + ConfigDir().string(),
                                            "PATH=/usr/bin:/bin"};
    environment.insert(environment.end(), env.begin(), env.end());
    return testsupport::RunProgram({.args = args, .env = environment, .input = input});
  }

  // The names in the configuration directory.
  std::vector<std::string> ConfigDirNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ConfigDir())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  static unsigned Mode(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
  }

  testsupport::TempDir home_{"tessocli-program"};
};

// A Unix socket bound at path (left there when the descriptor closes).
bool MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.string().size() >= sizeof address.sun_path) return false;
  path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return bound;
}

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

// The shell scripts take every line before the last (":<directive>") for a
// candidate, so a description must not add lines.
TEST_F(Program, CompletionOffersOneLinePerCandidate) {
  Process service = Run({"__complete", "config", "--s"});
  EXPECT_EQ(service.exit_status, 0);
  EXPECT_EQ(service.out, "--service\tType of Tessera service.\n:4\n");
  for (const auto& words : std::vector<std::vector<std::string>>{{"cirra", "clusters", "create", "--"},
                                                                  {"config", ""}}) {
    SCOPED_TRACE(::testing::PrintToString(words));
    std::vector<std::string> args = {"__complete"};
    args.insert(args.end(), words.begin(), words.end());
    Process p = Run(args);
    EXPECT_EQ(p.exit_status, 0);
    std::istringstream lines(p.out);
    std::vector<std::string> candidates;
    for (std::string line; std::getline(lines, line);) candidates.push_back(line);
    ASSERT_GT(candidates.size(), 1u);
    EXPECT_THAT(candidates.back(), MatchesRegex(":[0-9]+"));
    candidates.pop_back();
    const std::string first = words.back().empty() ? "[a-z]" : "-";
    for (const auto& candidate : candidates) EXPECT_THAT(candidate, MatchesRegex(first + "[-a-zA-Z0-9]*(\t.*)?"));
  }
}

TEST_F(Program, SetValueOutranksTheEnvironment) {
  WriteConfig("skip_update_check = true\n");
  Process p = Run({"config", "set", "skip_update_check", "no"}, "", {"TCLI_SKIP_UPDATE_CHECK=true"});
  EXPECT_EQ(p.exit_status, 0) << p.err;
  EXPECT_EQ(Slurp(ConfigFile()), "skip_update_check = false\n");
}

TEST_F(Program, DeeplyNestedConfigurationIsRefusedNotFatal) {
  std::string header = "[a";
  for (int i = 0; i < 50000; ++i) header += ".a";
  WriteConfig(header + "]\n");
  Process list = Run({"config", "list"});
  EXPECT_EQ(list.exit_status, 1);
  EXPECT_THAT(list.err, MatchesRegex(".* Error loading config: While parsing config: .*nested more than 128 levels deep\n"));
  EXPECT_EQ(Run({"--version"}).exit_status, 0);
}

TEST_F(Program, ParallelWritesLoseNoProfile) {
  const std::string id = "5e2211c17a3e5a48f5497de3";
  WriteConfig("[default]\nproject_id = '" + id + "'\n");
  constexpr int kWriters = 40;
  std::vector<std::future<Process>> runs;
  for (int i = 0; i < kWriters; ++i) {
    runs.push_back(std::async(std::launch::async, [this, i, &id] {
      return Run({"-P", fmt::format("p{}", i), "config", "set", "project_id", id});
    }));
  }
  for (auto& run : runs) {
    Process p = run.get();
    EXPECT_EQ(p.exit_status, 0) << p.err;
  }
  std::istringstream written(Slurp(ConfigFile()));
  int tables = 0;
  for (std::string line; std::getline(written, line);) tables += line.starts_with("[") ? 1 : 0;
  EXPECT_EQ(tables, kWriters + 1);
  EXPECT_FALSE(fs::exists(ConfigDir() / "tessocli.toml.lock"));
}

TEST_F(Program, PropertyNamesAreRefusedAsProfileNames) {
  WriteConfig("[work]\nproject_id = '5e2211c17a3e5a48f5497de3'\n");
  const std::string before = Slurp(ConfigFile());
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"config", "rename", "work", "project_id"}, {"-P", "project_id", "config", "set", "output", "json"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    Process p = Run(args);
    EXPECT_EQ(p.exit_status, 1);
    EXPECT_THAT(p.err, HasSubstr("'project_id' is the name of a property and cannot name a profile"));
    EXPECT_EQ(Slurp(ConfigFile()), before);
  }
}

// A name typed in a Latin-1 terminal: the file is UTF-8, and a byte outside
// it would make every later run, the repairing ones included, fail to load.
TEST_F(Program, TextThatIsNotUTF8IsRefusedBeforeTheFileIsWritten) {
  const std::string file = "output = 'json'\n\n[work]\nproject_id = '5e2211c17a3e5a48f5497de3'\n";
  const std::string badName = "profile name \"\\xe9quipe\" is not valid UTF-8";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"-P", "\xe9quipe", "config", "set", "output", "json"}, {}, badName},
      {{"config", "set", "output", "json"}, {"TCLI_PROFILE=\xe9quipe"}, badName},
      {{"config", "rename", "work", "\xe9quipe"}, {}, badName},
      {{"config", "set", "private_api_key", "secret\xe9"}, {},
       "the value of \"private_api_key\" in profile \"work\" is not valid UTF-8"},
      {{"config", "set", "org_id", "5e2211c17a3e5a48f5497de3"}, {"TCLI_OUTPUT=js\xe9n"},
       "the value of \"output\" is not valid UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    WriteConfig(file);
    Process p = Run(c.args, "", c.env);
    EXPECT_EQ(p.exit_status, 1);
    EXPECT_EQ(p.err, "Error: " + c.error + "\n");
    EXPECT_EQ(Slurp(ConfigFile()), file);
    EXPECT_EQ(ConfigDirNames(), std::vector<std::string>{"tessocli.toml"});
    Process list = Run({"config", "list"});
    EXPECT_EQ(list.exit_status, 0) << list.err;
  }
}

// As under `ulimit -f`: the write fails, and the old file stays, alone.
TEST_F(Program, WriteBeyondTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
  const std::string file = "[work]\noutput = '" + std::string(4096, 'x') + "'\n";
  WriteConfig(file);
  Process p = testsupport::RunProgram(
      {.args = {"-P", "other", "config", "set", "output", "json"},
       .env = {"HOME=" + home_.path().string(), "XDG_CONFIG_HOME=" + ConfigDir().string()},
       .file_size_limit = 512});
  EXPECT_EQ(p.exit_status, 1) << "ended by a signal: -1";
  EXPECT_THAT(p.err, HasSubstr("File too large"));
  EXPECT_EQ(Slurp(ConfigFile()), file);
  EXPECT_EQ(ConfigDirNames(), std::vector<std::string>{"tessocli.toml"});
}

// A write through a link to a pipe, a device or a socket would put a regular
// file in its place (as root, a link to /dev/null would replace /dev/null).
// It is refused, and the special file, the link and the directories stay as
// they were. tessocli.json is read first, so the read itself does not block.
TEST_F(Program, WriteRefusesANameThatLeadsToASpecialFile) {
  const fs::path elsewhere = home_.File("elsewhere");
  fs::create_directories(elsewhere);
  struct Case {
    std::string name;
    std::function<bool(const fs::path&)> make;
    mode_t type;
  };
  const std::vector<Case> cases = {
      {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, S_IFIFO},
      // Where mknod is not allowed, a second pipe stands in for the device.
      {"device",
       [](const fs::path& p) {
         return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 || ::mkfifo(p.c_str(), 0600) == 0;
       },
       0},
      {"socket", MakeSocket, S_IFSOCK},
  };
  std::ofstream(ConfigDir() / "tessocli.json") << "[default]\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = elsewhere / c.name;
    ASSERT_TRUE(c.make(target));
    struct stat before {};
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    fs::remove(ConfigFile());
    fs::create_symlink(fs::path("..") / "elsewhere" / c.name, ConfigDir() / "middle");
    fs::create_symlink("middle", ConfigFile());

    Process p = Run({"config", "set", "org_id", "5e2211c17a3e5a48f5497de3"});
    EXPECT_EQ(p.exit_status, 1);
    EXPECT_EQ(p.err, "Error: write " + ConfigFile().string() + ": not a regular file\n");
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (c.type != 0) {
      EXPECT_EQ(after.st_mode & S_IFMT, c.type);
    }
    EXPECT_TRUE(fs::is_symlink(ConfigFile()));
    EXPECT_EQ(ConfigDirNames(), (std::vector<std::string>{"middle", "tessocli.json", "tessocli.toml"}));
    fs::remove(ConfigDir() / "middle");
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(elsewhere)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"device", "fifo", "socket"}));
}

}  // namespace
}  // namespace tessocli::cli::config
