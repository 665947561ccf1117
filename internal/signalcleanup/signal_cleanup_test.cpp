#include "internal/signalcleanup/signal_cleanup.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "internal/testsupport/temp_dir.h"

namespace tessocli::signalcleanup {
namespace {

namespace fs = std::filesystem;

class SignalCleanupTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_.File(name).string(); }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static FileIdentity Identity(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return *RegularFileIdentity(st);
  }

  testsupport::TempDir dir_{"tessocli-signalcleanup"};
};

// A quit signal would also write a core file.
void NoCoreFile() {
  const struct rlimit none = {0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

void ExitWith42(int) { ::_exit(42); }

// Each case runs in a child process that the signal ends; what it left is
// checked here.
TEST_F(SignalCleanupTest, SignalUndoesEveryGuardedChangeAndEndsTheProcessByIt) {
  for (int signal : kSignals) {
    SCOPED_TRACE(signal);
    const std::string made = Path("made"), rewritten = Path("rewritten"), replaced = Path("replaced");
    Write(rewritten, "old text\n");
    Write(replaced, "someone else's");
    EXPECT_EXIT(
        {
          NoCoreFile();
          Write(made, "partial");
          const UndoOnSignal remove(made, Identity(made));
          // A name that another file took meanwhile is left to it.
          const UndoOnSignal stale(replaced, Identity(replaced));
          Write(replaced + ".new", "new");
          fs::rename(replaced + ".new", replaced);
          const int fd = ::open(rewritten.c_str(), O_RDWR);
          const UndoOnSignal restore(fd, "old text\n");
          if (::pwrite(fd, "a longer new text\n", 18, 0) != 18) ::_exit(3);
          ::raise(signal);
          ::_exit(4);
        },
        ::testing::KilledBySignal(signal), "");
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(Read(rewritten), "old text\n");
    EXPECT_EQ(Read(replaced), "new");
  }
}

TEST_F(SignalCleanupTest, SignalsAreOursOnlyWhileAGuardLives) {
  const std::string made = Path("made");
  // Afterwards the earlier handling is back.
  EXPECT_EXIT(
      {
        ::signal(SIGTERM, ExitWith42);
        Write(made, "complete");
        {
          const UndoOnSignal outer(made, Identity(made));
          const UndoOnSignal inner(made, Identity(made));
        }
        ::raise(SIGTERM);
        ::_exit(4);
      },
      ::testing::ExitedWithCode(42), "");
  EXPECT_EQ(Read(made), "complete");

  // A signal ignored when the guard is made (as under nohup) stays ignored.
  EXPECT_EXIT(
      {
        ::signal(SIGHUP, SIG_IGN);
        const UndoOnSignal guard(made, Identity(made));
        ::raise(SIGHUP);
        ::_exit(5);
      },
      ::testing::ExitedWithCode(5), "");
  EXPECT_EQ(Read(made), "complete");
}

// A signal that comes while a file is made but not yet guarded waits, then
// finds the guard in place.
TEST_F(SignalCleanupTest, HeldSignalArrivesOnceTheGuardIsInPlace) {
  const std::string made = Path("made");
  EXPECT_EXIT(
      {
        std::optional<SignalsHeld> held(std::in_place);
        ::raise(SIGINT);
        Write(made, "partial");
        const UndoOnSignal guard(made, Identity(made));
        held.reset();
        ::_exit(4);
      },
      ::testing::KilledBySignal(SIGINT), "");
  EXPECT_FALSE(fs::exists(made));
}

TEST_F(SignalCleanupTest, UndoNowLeavesTheProcessRunning) {
  const std::string made = Path("made"), rewritten = Path("rewritten");
  Write(made, "partial");
  Write(rewritten, "old");
  const int fd = ::open(rewritten.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "newer", 5, 0), 5);
  const UndoOnSignal remove(made, Identity(made)), restore(fd, "old");
  EXPECT_TRUE(remove.UndoNow());
  EXPECT_TRUE(restore.UndoNow());
  ::close(fd);
  EXPECT_FALSE(fs::exists(made));
  EXPECT_EQ(Read(rewritten), "old");
}

}  // namespace
}  // namespace tessocli::signalcleanup
