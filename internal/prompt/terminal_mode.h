#pragma once
// A change to a terminal's mode that never outlives the run. The saved mode
// comes back when the change ends, and also when a signal that ends the
// process (an interrupt, a termination request, a hang-up, a quit, or a
// broken pipe as a question is written to a reader that has gone) comes
// first: a shell whose terminal was left without echo is repaired only by an
// interactive one. Every change this program makes to a terminal's mode goes
// through it.

#include <termios.h>

#include <optional>

#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::prompt {

class TerminalModeChange {
 public:
  // Applies `change` to the mode of the terminal on `fd`; nothing changes
  // when fd is not a terminal or the mode cannot be set.
  TerminalModeChange(int fd, void (*change)(termios& mode));
  // Puts the saved mode back and what was typed but not read is dropped.
  ~TerminalModeChange();
  TerminalModeChange(const TerminalModeChange&) = delete;
  TerminalModeChange& operator=(const TerminalModeChange&) = delete;

 private:
  bool changed_ = false;
  std::optional<signalcleanup::UndoOnSignal> guard_;
};

// The change of a masked question: what is typed is not shown.
void EchoOff(termios& mode);

}  // namespace tessocli::prompt
