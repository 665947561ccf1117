#include "internal/prompt/terminal_mode.h"

#include <unistd.h>

namespace tessocli::prompt {

TerminalModeChange::TerminalModeChange(int fd, void (*change)(termios& mode)) {
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return;
  // Guarded before the change: a signal in between finds the mode as it was.
  guard_.emplace(fd, saved);
  termios changed = saved;
  change(changed);
  changed_ = ::tcsetattr(fd, TCSAFLUSH, &changed) == 0;
}

TerminalModeChange::~TerminalModeChange() {
  // What was typed but not read, such as half a secret, is dropped: the next
  // program to read the terminal would get it, echoed.
  if (changed_) guard_->UndoNow();
}

void EchoOff(termios& mode) { mode.c_lflag &= ~static_cast<tcflag_t>(ECHO); }

}  // namespace tessocli::prompt
