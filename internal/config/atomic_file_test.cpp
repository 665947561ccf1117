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

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/config/profile.h"
#include "internal/testsupport/held_child.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::config {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testsupport::HeldChild;
using testsupport::NoCoreFile;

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
  std::string Read() const { return ReadFile(File()); }
  static std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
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

  // Reads the file under the update's locks and writes it back with `line`
  // added; in a child process, as SaveAndExit.
  [[noreturn]] void AppendAndExit(const std::string& line) const {
    const Status done = [&]() -> Status {
      auto update = FileUpdate::Begin(File());
      if (!update) return Fail(update.error());
      return update->Write(Read() + line);
    }();
    if (!done) std::fprintf(stderr, "%s\n", done.error().Message().c_str());
    ::_exit(done ? 0 : 1);
  }

  // Loads the profile "work" while a write may be under way; exits 0 when it
  // holds the old text's settings or the new ones that SaveAndExit(output)
  // writes, 1 otherwise.
  [[noreturn]] void LoadAndExit(const std::string& output) const {
    Profile profile("work", dir_->path().string());
    auto loaded = profile.Load(false);
    if (!loaded) std::fprintf(stderr, "%s\n", loaded.error().Message().c_str());
    const bool whole = loaded && profile.ProjectID() == "p" && (profile.Output().empty() || profile.Output() == output);
    ::_exit(whole ? 0 : 1);
  }

  std::optional<testsupport::TempDir> dir_;
  struct stat before_ {};
};

void BecomeNobody() {
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
}

// The file's directory refuses new files to the user (root ignores the
// directory's write bit, so a root test runs the write as nobody, whose file
// it is).
void LeaveOnlyTheFileWritable(const fs::path& dir, const fs::path&) {
  fs::permissions(dir, fs::perms(0555));
  if (::geteuid() == 0) BecomeNobody();
}

void LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit {};
  limit.rlim_cur = bytes;
  limit.rlim_max = RLIM_INFINITY;
  ::setrlimit(RLIMIT_FSIZE, &limit);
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

// Writes half of the first text it is given and holds there, as a write can
// be cut short: whoever reads the file meanwhile finds it half written.
ssize_t WriteHalfThenHold(int fd, const void* data, size_t size, off_t at) {
  static bool held = false;
  if (held) return ::pwrite(fd, data, size, at);
  held = true;
  const ssize_t written = ::pwrite(fd, data, size / 2, at);
  HeldChild::TellAndWait();
  return written;
}

// A process that loops instead of waiting is stopped by its processor time
// running out (SIGXCPU), which a process that waits never uses up.
void LimitProcessorTime() {
  NoCoreFile();
  struct rlimit limit {};
  limit.rlim_cur = 5;
  limit.rlim_max = RLIM_INFINITY;
  ::setrlimit(RLIMIT_CPU, &limit);
}

// Two processes at once: `first` runs until its write is held, then `second`
// until it waits for a lock or ends, then `meanwhile`, and then the first goes
// on. Both have ended when it returns.
struct Overlap {
  bool secondWaited = false;
  std::string first;
  std::string second;
};

Overlap RunOverlapping(const std::function<void()>& first, const std::function<void()>& second,
                       const std::function<void()>& meanwhile = [] {}) {
  Overlap overlap;
  HeldChild one(first);
  if (!one.Held()) {
    overlap.first = one.Ending();
    return overlap;
  }
  HeldChild two(second);
  overlap.secondWaited = two.WaitsForALock();
  meanwhile();
  one.LetGo();
  overlap.first = one.Ending();
  overlap.second = two.Ending();
  return overlap;
}

// How a writer goes about it, as the given user in the fixture's directory.
struct Way {
  std::string name;
  bool inPlace;
};
const Way kReplacing{"replacing (may write the directory)", false};
const Way kInPlace{"in place (may write the file alone)", true};

TEST_F(FileUpdateTest, SignalDuringTheWriteLeavesOnlyTheOldFile) {
  GiveTheFileToNobody();
  for (const Way& way : {kReplacing, kInPlace}) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      SCOPED_TRACE(fmt::format("{}, signal {}", way.name, signal));
      HeldChild child([&] {
        NoCoreFile();
        SetWriteSeamsForTesting({.held = HeldChild::TellAndWait});
        if (way.inPlace) LeaveOnlyTheFileWritable(dir_->path(), File());
        SaveAndExit(std::string(1000, 'x'));
      });
      EXPECT_TRUE(child.Held()) << "the write was held";
      if (way.inPlace) {
        EXPECT_THAT(Read(), HasSubstr(std::string(1000, 'x'))) << "the new text is in place";
      }
      ::kill(child.pid(), signal);
      const int status = child.Status();
      ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
      EXPECT_EQ(WTERMSIG(status), signal) << "ended by the signal: a shell shows 128 + its number";
      EXPECT_EQ(Read(), kOld);
      ExpectSameFile();
    }
  }
}

// A reader (any command that loads the profile) while a write is half done
// waits for it, then reads the text that the writer left: never a mix that
// fails to parse.
TEST_F(FileUpdateTest, ReaderSeesTheOldTextOrTheNewNeverAHalfWrittenOne) {
  const std::string output(1000, 'x');
  for (const Way& way : {kReplacing, kInPlace}) {
    SCOPED_TRACE(way.name);
    SetUp();
    GiveTheFileToNobody();
    const Overlap overlap = RunOverlapping(
        [&] {
          SetWriteSeamsForTesting({.write = WriteHalfThenHold});
          if (way.inPlace) LeaveOnlyTheFileWritable(dir_->path(), File());
          SaveAndExit(output);
        },
        [&] { LoadAndExit(output); });
    EXPECT_EQ(overlap.first, "exit 0");
    EXPECT_EQ(overlap.second, "exit 0") << "the reader saw the settings as they were or as they became";
    EXPECT_EQ(Read(), fmt::format("[work]\noutput = '{}'\nproject_id = 'p'\n", output));
    TearDown();
  }
}

// A writer that may replace the file and one that may only write it in place
// (another user, who may not write the directory) exclude each other, in
// whichever order they come: each writes the text that the other left.
TEST_F(FileUpdateTest, WritersOfDifferentRightsExcludeEachOther) {
  for (const auto& [first, second] : {std::pair{kReplacing, kInPlace}, std::pair{kInPlace, kReplacing}}) {
    SCOPED_TRACE(fmt::format("first {}, then {}", first.name, second.name));
    SetUp();
    GiveTheFileToNobody();
    auto writer = [this](const Way& way, const std::string& line) {
      return [this, way, line] {
        if (way.inPlace) LeaveOnlyTheFileWritable(dir_->path(), File());
        AppendAndExit(line);
      };
    };
    const Overlap overlap = RunOverlapping(
        [&] {
          SetWriteSeamsForTesting({.write = WriteHalfThenHold});
          writer(first, "first = 1\n")();
        },
        writer(second, "second = 2\n"));
    EXPECT_TRUE(overlap.secondWaited) << "the second writer waits for the first";
    EXPECT_EQ(overlap.first, "exit 0");
    EXPECT_EQ(overlap.second, "exit 0");
    EXPECT_EQ(Read(), kOld + "first = 1\nsecond = 2\n");
    EXPECT_THAT(Names(), ::testing::ElementsAre("tessocli.toml"));
    TearDown();
  }
}

// The name is made a link to another file while a writer waits for the
// file's lock: the writer, once it has the lock, writes the file the name now
// leads to, rather than looping for ever on the one it waited for.
TEST_F(FileUpdateTest, WriterThatWaitedWritesTheFileTheNameNowLeadsTo) {
  for (const Way& way : {kInPlace, kReplacing}) {
    SCOPED_TRACE(fmt::format("waiting writer {}", way.name));
    SetUp();
    GiveTheFileToNobody();
    const fs::path elsewhere = dir_->File("elsewhere.toml");
    std::ofstream(elsewhere) << "[work]\nproject_id = 'q'\n";
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(elsewhere.c_str(), kNobody, kNobody), 0);
    }
    const Overlap overlap = RunOverlapping(
        [&] {
          SetWriteSeamsForTesting({.held = HeldChild::TellAndWait});
          LeaveOnlyTheFileWritable(dir_->path(), File());
          AppendAndExit("first = 1\n");
        },
        [&] {
          LimitProcessorTime();
          if (way.inPlace) LeaveOnlyTheFileWritable(dir_->path(), File());
          AppendAndExit("second = 2\n");
        },
        [&] {
          fs::remove(File());
          fs::create_symlink("elsewhere.toml", File());
        });
    EXPECT_TRUE(overlap.secondWaited);
    EXPECT_EQ(overlap.first, "exit 0");
    EXPECT_EQ(overlap.second, "exit 0");
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadFile(elsewhere), "[work]\nproject_id = 'q'\nsecond = 2\n");
    TearDown();
  }
}

// A lock file that a run of another user (root) left behind when it was
// killed: a user who may write the directory still replaces the file, rather
// than writing it in place. The lock is taken when the file can be read, and
// then removed as any lock file; one that cannot be read is left alone, as
// its owner may hold it.
TEST_F(FileUpdateTest, AnotherUsersLockFileLeftBehindStillLetsTheFileBeReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's lock file needs root";
  struct Case {
    std::string name;
    mode_t mode;
    bool stays;
  };
  for (const Case& c : {Case{"unreadable to the user", 0600, true}, Case{"readable to the user", 0644, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    GiveTheFileToNobody();
    ASSERT_EQ(::chown(dir_->path().c_str(), kNobody, kNobody), 0);
    const fs::path lock = dir_->File("tessocli.toml.lock");
    std::ofstream(lock) << "";
    fs::permissions(lock, fs::perms(c.mode));
    EXPECT_EXIT(
        {
          BecomeNobody();
          SaveAndExit();
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read(), "[work]\noutput = 'json'\nproject_id = 'p'\n");
    struct stat now {};
    ASSERT_EQ(::stat(File().c_str(), &now), 0);
    EXPECT_NE(now.st_ino, before_.st_ino) << "replaced, not written in place";
    EXPECT_EQ(fs::exists(lock), c.stays);
    TearDown();
  }
}

}  // namespace
}  // namespace tessocli::config
