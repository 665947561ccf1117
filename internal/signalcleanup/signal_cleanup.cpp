#include "internal/signalcleanup/signal_cleanup.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <mutex>
#include <utility>
#include <variant>

namespace tessocli::signalcleanup {

// Prepared wholly before a handler can see it, and never changed after.
struct UndoOnSignal::Undo {
  struct Remove {
    std::string path;
    FileIdentity file;
  };
  struct Restore {
    int fd;
    std::string text;
  };
  struct RestoreTerminal {
    int fd;
    termios mode;
  };
  struct EraseFrame {
    int fd;
    DrawnFrame* frame;
  };
  std::variant<Remove, Restore, RestoreTerminal, EraseFrame> action;
};

namespace {

constexpr std::size_t kSignalCount = std::size(kUndoingSignals);
// More guards than any change needs at once (a lock and the file it guards).
constexpr std::size_t kSlots = 8;

// What the handler reads: a guard's undo is set into a free slot once made,
// and cleared before it goes.
std::atomic<const UndoOnSignal::Undo*> slots[kSlots];
// The rest is changed only under the mutex, never by the handler.
std::mutex registry;
std::size_t guards = 0;
// The thread that makes and drops the guards, by the kernel's id: a pass to
// it fails once it has ended. A pthread_t of an ended thread may name nothing
// or another thread, and a pass to it can report success that nobody took.
std::atomic<pid_t> guardingThread{0};
struct sigaction previous[kSignalCount];
bool installed[kSignalCount] = {};

// Runs after each step of an undo; set by tests alone.
void (*undoStep)() = nullptr;

// Only async-signal-safe calls from here to the handler: lstat, unlink,
// pwrite, write, ftruncate, fsync, tcsetattr, tcflush, prctl, sigaction,
// pthread_sigmask, gettid, getpid, tgkill, raise, _exit, and sched_yield (a
// bare system call); nothing that allocates.
void Step() {
  if (undoStep != nullptr) undoStep();
}

bool RemoveIfStillNames(const UndoOnSignal::Undo::Remove& remove) {
  const int names = StillNames(remove.path.c_str(), remove.file);
  if (names < 0) return errno == ENOENT;
  return names == 0 || ::unlink(remove.path.c_str()) == 0;
}

bool WriteBack(const UndoOnSignal::Undo::Restore& restore) {
  const char* data = restore.text.data();
  std::size_t left = restore.text.size();
  off_t at = 0;
  while (left > 0) {
    const ssize_t n = ::pwrite(restore.fd, data, left, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
    at += n;
  }
  Step();
  return ::ftruncate(restore.fd, at) == 0 && ::fsync(restore.fd) == 0;
}

bool PutModeBack(const UndoOnSignal::Undo::RestoreTerminal& restore) {
  const bool set = ::tcsetattr(restore.fd, TCSANOW, &restore.mode) == 0;
  return ::tcflush(restore.fd, TCIFLUSH) == 0 && set;
}

// Writes the bytes whole to fd; false when a write fails.
bool WriteWhole(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes c count times to fd.
bool WriteRepeated(int fd, char c, std::size_t count) {
  char run[16];
  for (char& each : run) each = c;
  for (std::size_t left = count; left > 0;) {
    const std::size_t part = left < sizeof run ? left : sizeof run;
    if (!WriteWhole(fd, run, part)) return false;
    left -= part;
  }
  return true;
}

// Backspaces over the frame, blanks it, and backs up again.
bool Erase(const UndoOnSignal::Undo::EraseFrame& erase) {
  const std::size_t width = erase.frame->StopDrawing();
  return WriteRepeated(erase.fd, '\b', width) && WriteRepeated(erase.fd, ' ', width) &&
         WriteRepeated(erase.fd, '\b', width);
}

// A frame is erased only before last words (see the head of the header).
bool Run(const UndoOnSignal::Undo& undo, bool lastWordsFollow) {
  if (const auto* remove = std::get_if<UndoOnSignal::Undo::Remove>(&undo.action)) return RemoveIfStillNames(*remove);
  if (const auto* restore = std::get_if<UndoOnSignal::Undo::Restore>(&undo.action)) return WriteBack(*restore);
  if (const auto* erase = std::get_if<UndoOnSignal::Undo::EraseFrame>(&undo.action)) {
    return !lastWordsFollow || Erase(*erase);
  }
  return PutModeBack(std::get<UndoOnSignal::Undo::RestoreTerminal>(undo.action));
}

template <std::size_t N>
sigset_t SetOf(const int (&signals)[N]) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : signals) sigaddset(&set, signal);
  return set;
}

// Passes the signal to the guarding thread; false when that thread has ended.
bool PassToGuardingThread(int signal) {
  const pid_t guarding = guardingThread.load();
  return guarding != 0 && ::tgkill(::getpid(), guarding, signal) == 0;
}

void UndoAll(bool lastWordsFollow) {
  for (std::size_t i = kSlots; i-- > 0;) {
    if (const UndoOnSignal::Undo* undo = slots[i].load()) {
      (void)Run(*undo, lastWordsFollow);
      Step();
    }
  }
}

// The handler runs with every handled signal held, its own too: a second
// Ctrl-C waits for the undo instead of ending the process half way through
// it, and the first signal then ends the process, however many came.
extern "C" void UndoAndStop(int signal) {
  // A signal that another thread took (one a library started, say) is passed
  // to the thread that makes the changes: undone beside it, a change could
  // go on after its undo, and that thread may be holding the signals while
  // it makes a file and its guard. Once that thread has ended no change of
  // its goes on, and the undo is done here.
  if (::gettid() != guardingThread.load() && PassToGuardingThread(signal)) return;
  UndoAll(false);
  // A quit's default action would also write a core image, which holds the
  // keys the run read.
  if (signal == SIGQUIT) ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(signal, &byDefault, nullptr);
  // Raised, the signal waits; let through alone, it ends the process, before
  // any other one that waits.
  ::raise(signal);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + signal);
}

void Install() {
  guardingThread.store(::gettid());
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    installed[i] = false;
    const int signal = kUndoingSignals[i];
    if (::sigaction(signal, nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = UndoAndStop;
    // A thread that passes the signal on goes on with what it was waiting for.
    action.sa_flags = SA_RESTART;
    action.sa_mask = SetOf(kUndoingSignals);
    installed[i] = ::sigaction(signal, &action, nullptr) == 0;
  }
}

void Uninstall() {
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (installed[i]) ::sigaction(kUndoingSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
}

// The slot the undo now sits in; -1 when all are taken (the change then goes
// unguarded rather than failing).
int Register(const UndoOnSignal::Undo* undo) {
  std::lock_guard hold(registry);
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (slots[i].load() != nullptr) continue;
    if (guards++ == 0) Install();
    slots[i].store(undo);
    return static_cast<int>(i);
  }
  return -1;
}

void Unregister(int slot) {
  if (slot < 0) return;
  std::lock_guard hold(registry);
  slots[slot].store(nullptr);
  if (--guards == 0) Uninstall();
}

}  // namespace

std::optional<FileIdentity> RegularFileIdentity(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

int StillNames(const char* path, const FileIdentity& file) {
  struct stat st {};
  if (::lstat(path, &st) != 0) return -1;
  return RegularFileIdentity(st) == file ? 1 : 0;
}

UndoOnSignal::UndoOnSignal(std::string path, FileIdentity file)
    : undo_(new Undo{Undo::Remove{std::move(path), file}}), slot_(Register(undo_.get())) {}

UndoOnSignal::UndoOnSignal(int fd, std::string text)
    : undo_(new Undo{Undo::Restore{fd, std::move(text)}}), slot_(Register(undo_.get())) {}

UndoOnSignal::UndoOnSignal(int fd, const termios& mode)
    : undo_(new Undo{Undo::RestoreTerminal{fd, mode}}), slot_(Register(undo_.get())) {}

UndoOnSignal::UndoOnSignal(int fd, DrawnFrame& frame)
    : undo_(new Undo{Undo::EraseFrame{fd, &frame}}), slot_(Register(undo_.get())) {}

UndoOnSignal::~UndoOnSignal() { Unregister(slot_); }

bool UndoOnSignal::UndoNow() const { return Run(*undo_, false); }

bool DrawnFrame::BeginDrawing() {
  if ((state_.fetch_or(kDrawing) & kStopped) == 0) return true;
  state_.fetch_and(~kDrawing);  // the eraser may be waiting for it
  return false;
}

void DrawnFrame::EndDrawing(std::size_t width) {
  std::size_t state = state_.load();
  while (!state_.compare_exchange_weak(state, (width << kWidthShift) | (state & kStopped))) {
  }
}

std::size_t DrawnFrame::StopDrawing() {
  std::size_t state = state_.fetch_or(kStopped);
  // A drawing under way is a few bytes written by another thread.
  while ((state = state_.load()) & kDrawing) ::sched_yield();
  return state >> kWidthShift;
}

void UndoAndExit(int status, std::string_view lastWords) {
  // A signal that comes meanwhile waits: the undo runs once.
  const sigset_t held = SetOf(kUndoingSignals);
  ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
  UndoAll(!lastWords.empty());
  (void)WriteWhole(STDERR_FILENO, lastWords.data(), lastWords.size());
  ::_exit(status);
}

void SetUndoStepSeamForTesting(void (*step)()) { undoStep = step; }

SignalsHeld::SignalsHeld() {
  const sigset_t held = SetOf(kSignals);
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

SignalsHeld::~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace tessocli::signalcleanup
