#include "internal/signalcleanup/signal_cleanup.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "internal/testsupport/held_child.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::signalcleanup {
namespace {

namespace fs = std::filesystem;
using testsupport::HeldChild;
using testsupport::NoCoreFile;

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

void ExitWith42(int) { ::_exit(42); }

// Draws text as a frame width columns wide on fd, a file standing in for a
// terminal.
void DrawFrame(DrawnFrame& frame, int fd, std::string_view text, std::size_t width) {
  if (!frame.BeginDrawing() || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    ::_exit(3);
  }
  frame.EndDrawing(width);
}

// Each case runs in a child process that the signal ends; what it left is
// checked here.
TEST_F(SignalCleanupTest, SignalUndoesEveryGuardedChangeAndEndsTheProcessByIt) {
  for (int signal : kUndoingSignals) {
    SCOPED_TRACE(signal);
    const std::string made = Path("made"), rewritten = Path("rewritten"), replaced = Path("replaced"),
                      terminal = Path("terminal");
    Write(rewritten, "old text\n");
    Write(replaced, "someone else's");
    Write(terminal, "");
    EXPECT_EXIT(
        {
          NoCoreFile();
          // A frame stays as it is: no last words will follow it.
          DrawnFrame frame;
          const int drawn = ::open(terminal.c_str(), O_WRONLY);
          const UndoOnSignal erase(drawn, frame);
          DrawFrame(frame, drawn, "|", 1);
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
    EXPECT_EQ(Read(terminal), "|");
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

// Signals that come while the undo runs wait for it, whichever they are:
// the file written in place gets all its old text back and only it, the
// files the run made are gone, and the first signal ends the process. The
// child's undo holds once it has written the old text back and not yet cut
// the file to its length, until the test has sent the other signals.
TEST_F(SignalCleanupTest, SignalsDuringTheUndoWaitForItAndTheFirstEndsTheProcess) {
  struct Case {
    int first;
    std::vector<int> more;
  };
  const Case cases[] = {
      {SIGINT, {SIGINT}},  // Ctrl-C twice
      {SIGTERM, {SIGINT}},  // a signal that would otherwise come first
      {SIGQUIT, {SIGQUIT, SIGHUP, SIGTERM, SIGINT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    const std::string lock = Path("lock"), temporary = Path("temporary"), rewritten = Path("rewritten");
    Write(lock, "");
    Write(temporary, "the key");
    Write(rewritten, "old text\n");
    HeldChild child([&] {
      NoCoreFile();
      SetUndoStepSeamForTesting(HeldChild::TellAndWaitOnce);
      const UndoOnSignal removeLock(lock, Identity(lock));
      const UndoOnSignal removeTemporary(temporary, Identity(temporary));
      const int fd = ::open(rewritten.c_str(), O_RDWR);
      const UndoOnSignal restore(fd, "old text\n");
      if (::pwrite(fd, "a longer new text\n", 18, 0) != 18) ::_exit(3);
      ::raise(c.first);
      ::_exit(4);
    });
    EXPECT_TRUE(child.Held()) << "the undo was held";
    for (int signal : c.more) ::kill(child.pid(), signal);
    child.LetGo();  // the undo goes on
    const int status = child.Status();
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.first);
    EXPECT_EQ(Read(rewritten), "old text\n");
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_FALSE(fs::exists(lock));
  }
}

// A signal that another thread takes (one a library started) waits for the
// thread that makes the changes to let signals through: a file that thread
// made while holding them is guarded by then, and goes too.
TEST_F(SignalCleanupTest, SignalTakenByAnotherThreadWaitsForTheGuardingThread) {
  const std::string lock = Path("lock"), temporary = Path("temporary");
  EXPECT_EXIT(
      {
        Write(lock, "");
        const UndoOnSignal removeLock(lock, Identity(lock));
        std::optional<SignalsHeld> held(std::in_place);
        Write(temporary, "the key");
        std::thread([] {
          sigset_t all;
          sigfillset(&all);
          ::pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
          ::raise(SIGINT);
        }).join();
        const UndoOnSignal removeTemporary(temporary, Identity(temporary));
        held.reset();
        ::_exit(4);
      },
      ::testing::KilledBySignal(SIGINT), "");
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_FALSE(fs::exists(lock));
}

// Signals that wait together are taken in the kernel's order, not the order
// they came in: the lowest-numbered first, those sent to the thread before
// those sent to the process. The first taken ends the process, after one undo.
int undoneFd = -1;
void NoteUndone() { (void)!::write(undoneFd, "u", 1); }

void TerminationThenHangUp() {
  ::raise(SIGTERM);
  ::raise(SIGHUP);
}

void HangUpToTheProcessThenTerminationToTheThread() {
  ::kill(::getpid(), SIGHUP);
  ::raise(SIGTERM);
}

TEST_F(SignalCleanupTest, OfSignalsThatWaitTogetherTheFirstTakenEndsTheProcessAfterOneUndo) {
  struct Case {
    const char* sent;
    void (*send)();
    int ends;
  };
  const Case cases[] = {
      {"termination request, then hang-up", TerminationThenHangUp, SIGHUP},
      {"hang-up to the process, then termination request to the thread",
       HangUpToTheProcessThenTerminationToTheThread, SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    const std::string made = Path("made"), undone = Path("undone");
    Write(made, "partial");
    Write(undone, "");
    EXPECT_EXIT(
        {
          undoneFd = ::open(undone.c_str(), O_WRONLY | O_APPEND);
          SetUndoStepSeamForTesting(NoteUndone);
          const UndoOnSignal guard(made, Identity(made));
          {
            const SignalsHeld held;
            c.send();
          }
          ::_exit(4);
        },
        ::testing::KilledBySignal(c.ends), "");
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(Read(undone), "u") << "one undo step per guard, once";
  }
}

// A guard whose thread has ended has nobody to pass the signal to: the thread
// that took it undoes the change.
TEST_F(SignalCleanupTest, GuardOfAThreadThatEndedIsUndoneWhereTheSignalIsTaken) {
  const std::string made = Path("made");
  EXPECT_EXIT(
      {
        Write(made, "partial");
        std::optional<UndoOnSignal> guard;
        std::thread([&] { guard.emplace(made, Identity(made)); }).join();
        ::raise(SIGTERM);
        ::_exit(4);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_FALSE(fs::exists(made));
}

// A failure that cannot go back up the program's error path ends the process
// after the same undo, with the status it gives; last words come after the
// frame drawn on the terminal is erased.
TEST_F(SignalCleanupTest, UndoAndExitUndoesEveryGuardedChangeAndExits) {
  const std::string made = Path("made"), rewritten = Path("rewritten"), terminal = Path("terminal");
  Write(rewritten, "old text\n");
  for (const char* lastWords : {"", "Error: gone\n"}) {
    SCOPED_TRACE(lastWords);
    Write(terminal, "");
    EXPECT_EXIT(
        {
          DrawnFrame frame;
          const int drawn = ::open(terminal.c_str(), O_WRONLY | O_APPEND);
          const UndoOnSignal erase(drawn, frame);
          DrawFrame(frame, drawn, "ab", 2);
          Write(made, "partial");
          const UndoOnSignal remove(made, Identity(made));
          const int fd = ::open(rewritten.c_str(), O_RDWR);
          const UndoOnSignal restore(fd, "old text\n");
          if (::pwrite(fd, "a longer new text\n", 18, 0) != 18) ::_exit(3);
          UndoAndExit(7, lastWords);
        },
        ::testing::ExitedWithCode(7), std::string("^") + lastWords + "$");
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(Read(rewritten), "old text\n");
    EXPECT_EQ(Read(terminal), *lastWords == '\0' ? "ab" : "ab\b\b  \b\b");
  }
}

// The erasure waits for a drawing under way on another thread, and no
// drawing starts after it.
TEST(DrawnFrameTest, StoppingWaitsForTheDrawingAndEndsIt) {
  DrawnFrame frame;
  std::atomic<bool> stopped{false}, drawnAfterwards{false};
  std::atomic<int> drawings{0};
  std::thread drawing([&] {
    while (frame.BeginDrawing()) {
      if (stopped.load()) drawnAfterwards = true;
      drawings.fetch_add(1);
      drawings.notify_all();
      frame.EndDrawing(3);
    }
  });
  drawings.wait(0);
  EXPECT_EQ(frame.StopDrawing(), 3u);
  stopped = true;
  drawing.join();
  EXPECT_FALSE(drawnAfterwards.load());
  EXPECT_FALSE(frame.BeginDrawing());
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
