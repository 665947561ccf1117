// Configuration writes where the file cannot simply be replaced, and writes
// stopped by a signal. Each runs in a child process: it may change its user,
// its mount namespace, or be ended by the signal; what it left is checked here.
#include "internal/config/atomic_file.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/config/profile.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::config {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr uid_t kNobody = 65534;
const std::string kOld = "[work]\nproject_id = 'p'\n";

class FileUpdateTest : public ::testing::Test {
 protected:
  // A new directory each time: a table's cases each start afresh.
  void SetUp() override {
    dir_.emplace("tessocli-update");
    fs::permissions(dir_->path(), fs::perms(0755));  // nobody may reach the file
    std::ofstream(File()) << kOld;
    fs::permissions(File(), fs::perms(0640));
    ::stat(File().c_str(), &before_);
  }
  void TearDown() override {
    if (!dir_) return;  // a table's last case took it down already
    std::error_code gone;
    fs::permissions(dir_->path(), fs::perms(0755), gone);  // a case may have left it read-only
    dir_.reset();
  }
  // The file becomes nobody's, for a root test to write it as nobody.
  void GiveTheFileToNobody() {
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(File().c_str(), kNobody, kNobody), 0);
    ::stat(File().c_str(), &before_);
  }

  fs::path File() const { return dir_->File("tessocli.toml"); }
  std::string Read() const {
    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_->path())) names.push_back(entry.path().filename());
    return names;
  }
  // The file is still the one it was, with its mode and owner.
  void ExpectSameFile() const {
    struct stat now {};
    ASSERT_EQ(::stat(File().c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, before_.st_ino);
    EXPECT_EQ(now.st_mode, before_.st_mode);
    EXPECT_EQ(now.st_uid, before_.st_uid);
    EXPECT_EQ(Names(), std::vector<std::string>{"tessocli.toml"});
  }

  // Loads the profile "work", sets an output format and saves; in a child
  // process, so the exit status tells the outcome and stderr the error.
  [[noreturn]] void SaveAndExit(const std::string& output = "json") const {
    Profile profile("work", dir_->path().string());
    auto done = profile.Load(false);
    profile.SetOutput(output);
    if (done) done = profile.Save();
    if (!done) std::fprintf(stderr, "%s\n", done.error().Message().c_str());
    ::_exit(done ? 0 : 1);
  }

  std::optional<testsupport::TempDir> dir_;
  struct stat before_ {};
};

// The file's directory refuses new files to the user (root ignores the
// directory's write bit, so a root test runs the write as nobody, whose file
// it is).
void LeaveOnlyTheFileWritable(const fs::path& dir, const fs::path&) {
  fs::permissions(dir, fs::perms(0555));
  if (::geteuid() != 0) return;
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
}

void LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit {};
  limit.rlim_cur = bytes;
  limit.rlim_max = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The quit signal would also write a core file.
void NoCoreFile() {
  const struct rlimit none {};
  ::setrlimit(RLIMIT_CORE, &none);
}

// Mounts the file over itself in a mount namespace of its own, where one can
// be made; elsewhere the seam makes the rename fail as it fails there.
void MakeTheNameAMountPoint(const fs::path& file) {
  if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
      ::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0) {
    return;
  }
  SetWriteSeamsForTesting({.renameError = EBUSY});
}

TEST_F(FileUpdateTest, FileThatCannotBeReplacedIsWrittenInPlace) {
  struct Case {
    std::string name;
    void (*prepare)(const fs::path& dir, const fs::path& file);
  };
  const std::vector<Case> cases = {
      {"directory refuses new files", LeaveOnlyTheFileWritable},
      {"name is a mount point", [](const fs::path&, const fs::path& file) { MakeTheNameAMountPoint(file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    GiveTheFileToNobody();
    EXPECT_EXIT(
        {
          c.prepare(dir_->path(), File());
          SaveAndExit();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read(), "[work]\noutput = 'json'\nproject_id = 'p'\n");
    ExpectSameFile();
    TearDown();
  }
}

// A write in place that fails part way writes the old text back. (The limit
// holds for the child's captured error output too, so its text is not matched.)
TEST_F(FileUpdateTest, FailedWriteInPlacePutsTheOldTextBack) {
  GiveTheFileToNobody();
  EXPECT_EXIT(
      {
        LeaveOnlyTheFileWritable(dir_->path(), File());
        LimitFileSize(kOld.size() + 8);
        SaveAndExit(std::string(64, 'x'));
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Read(), kOld);
  ExpectSameFile();
}

// The end of a pipe that the write tells, once held, that the new text is in
// and not yet in place; it then waits for the test's signal.
int heldPipe = -1;

void TellAndWait() {
  (void)::write(heldPipe, "h", 1);
  for (;;) ::pause();
}

TEST_F(FileUpdateTest, SignalDuringTheWriteLeavesOnlyTheOldFile) {
  struct Way {
    std::string name;
    bool inPlace;
  };
  GiveTheFileToNobody();
  for (const Way& way : {Way{"replacing", false}, Way{"in place", true}}) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      SCOPED_TRACE(fmt::format("{}, signal {}", way.name, signal));
      int held[2];
      ASSERT_EQ(::pipe(held), 0);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        NoCoreFile();
        heldPipe = held[1];
        SetWriteSeamsForTesting({.held = TellAndWait});
        if (way.inPlace) LeaveOnlyTheFileWritable(dir_->path(), File());
        SaveAndExit(std::string(1000, 'x'));
      }
      ::close(held[1]);
      char byte = 0;
      EXPECT_EQ(::read(held[0], &byte, 1), 1) << "the write was held";
      ::close(held[0]);
      if (way.inPlace) {
        EXPECT_THAT(Read(), HasSubstr(std::string(1000, 'x'))) << "the new text is in place";
      }
      ::kill(child, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
      EXPECT_EQ(WTERMSIG(status), signal) << "ended by the signal: a shell shows 128 + its number";
      EXPECT_EQ(Read(), kOld);
      ExpectSameFile();
    }
  }
}

}  // namespace
}  // namespace tessocli::config
