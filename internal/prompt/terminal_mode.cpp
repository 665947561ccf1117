#include "internal/prompt/terminal_mode.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>

namespace tessocli::prompt {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::size_t kSignalCount = std::size(kEndingSignals);

struct SavedMode {
  int fd = -1;
  termios mode{};
};

// What the handler may read: set before the handlers are installed, cleared
// after they are restored. Only the outermost change guards the signals: its
// saved mode is the one the terminal had before the run touched it.
SavedMode saved;
std::atomic<const SavedMode*> armed{nullptr};
struct sigaction previous[kSignalCount];
bool installed[kSignalCount] = {};

// Only async-signal-safe calls (tcsetattr, tcflush). What was typed but not
// read, such as half a secret, is dropped: the next program to read the
// terminal would get it, echoed.
void PutBack(int fd, const termios& mode) {
  ::tcsetattr(fd, TCSANOW, &mode);
  ::tcflush(fd, TCIFLUSH);
}

// Only async-signal-safe calls: tcsetattr, tcflush, raise, _exit.
extern "C" void PutModeBackAndEnd(int signal) {
  if (const SavedMode* target = armed.load()) PutBack(target->fd, target->mode);
  // SA_RESETHAND put the default action back, and SA_NODEFER leaves the
  // signal unblocked, so raising it ends the process here, as the shell
  // expects of a signal. A quit's default action would also write a core
  // image holding the keys: it ends with the status a shell would show.
  if (signal != SIGQUIT) ::raise(signal);
  ::_exit(128 + signal);
}

// Installs the handler for each ending signal that is not ignored (nohup
// keeps its meaning); false when another change already guards them.
bool Arm(int fd, const termios& mode) {
  if (armed.load() != nullptr) return false;
  saved = SavedMode{fd, mode};
  armed.store(&saved);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    const int signal = kEndingSignals[i];
    if (::sigaction(signal, nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = PutModeBackAndEnd;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    // The other signals wait while the mode goes back; this one must stay
    // deliverable for the handler to end the process with it.
    sigemptyset(&action.sa_mask);
    for (int other : kEndingSignals) {
      if (other != signal) sigaddset(&action.sa_mask, other);
    }
    installed[i] = ::sigaction(signal, &action, nullptr) == 0;
  }
  return true;
}

void Disarm() {
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (installed[i]) ::sigaction(kEndingSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
  armed.store(nullptr);
}

}  // namespace

TerminalModeChange::TerminalModeChange(int fd, void (*change)(termios& mode)) : fd_(fd) {
  if (::tcgetattr(fd_, &saved_) != 0) return;
  // Armed before the change: a signal in between finds the mode as it was.
  guards_signals_ = Arm(fd_, saved_);
  termios changed = saved_;
  change(changed);
  changed_ = ::tcsetattr(fd_, TCSAFLUSH, &changed) == 0;
}

TerminalModeChange::~TerminalModeChange() {
  if (changed_) PutBack(fd_, saved_);
  if (guards_signals_) Disarm();
}

void EchoOff(termios& mode) { mode.c_lflag &= ~static_cast<tcflag_t>(ECHO); }

}  // namespace tessocli::prompt
