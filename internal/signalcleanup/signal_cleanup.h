#pragma once
// What a change leaves half done when the process is stopped. While an
// UndoOnSignal guard lives, an interrupt (Ctrl-C), a termination request, a
// hang-up, a quit signal or a broken pipe (a write to a pipe whose reader has
// gone, as `| head` leaves it) first undoes what the guard names (removes a
// file this run made, writes a file's old text back, or puts a terminal's mode
// back), latest guard first, then ends the process by that same signal, so the
// shell reports 128 + its number.
//
// The undo runs once, for the first signal the handler takes, and that signal
// ends the process: more signals while the undo runs wait for it and are never
// taken. Signals that wait together (sent while SignalsHeld holds them, or at
// nearly the same moment) are not taken in the order they came, which the
// kernel does not keep: it hands over the lowest-numbered first, those sent to
// the thread (raised by it, or passed on to it) before those sent to the
// process. So a hang-up that came after a termination request may be the one
// that ends the process.
//
// A frame drawn in place on a terminal (a spinner's) is erased only before the
// last words of UndoAndExit, so that they start where the frame stood: a
// signal says nothing, and the terminal may have echoed the key that sent it
// (^C) right after the frame, which an erasure would blank instead.
//
// A quit leaves no core image: it would hold the keys. A signal that was
// ignored when the guards began (nohup) stays ignored. Guards nest: the
// handlers are in place while any guard lives, and the earlier handling is back
// once the last one goes. Guards are made and dropped on one thread at a time;
// a signal that another thread takes is passed to that one, or, once that
// thread has ended, undone where it was taken.

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <termios.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace tessocli::signalcleanup {

// The signals sent to stop a run: SignalsHeld holds them, and so does a thread
// started by ThreadWithSignalsHeld.
inline constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The signals that undo the guarded changes and end the process: those sent to
// stop a run, and the broken pipe. Nobody sends that one: a write raises it in
// the thread that wrote, so nothing holds it, and a thread that writes to a
// pipe meets it as it did before any guard.
inline constexpr int kUndoingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// Which file an open made or found: removal checks that a name still names it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of a regular file; none for any other kind of file.
std::optional<FileIdentity> RegularFileIdentity(const struct stat& st);

// Whether path still names that regular file: 1 yes, 0 no, -1 when lstat
// fails (errno says why). Safe in a signal handler.
int StillNames(const char* path, const FileIdentity& file);

// A frame drawn in place on a terminal, with the width it takes there. Its
// drawing and its erasure by the undo exclude each other without a lock, as
// a signal handler needs: the erasure waits for a drawing under way, and no
// frame is drawn once it is done.
class DrawnFrame {
 public:
  // False once the frame is erased for good: nothing more may be drawn.
  // Otherwise the drawing is under way until EndDrawing.
  bool BeginDrawing();
  // The drawing is done; width columns of it now stand before the cursor.
  void EndDrawing(std::size_t width);
  // Waits for a drawing under way, stops any later one, and gives the width
  // that then stands drawn. Safe in a signal handler.
  std::size_t StopDrawing();

 private:
  // The width, shifted past the two flags.
  static constexpr std::size_t kDrawing = 1, kStopped = 2, kWidthShift = 2;
  std::atomic<std::size_t> state_{0};
};

class UndoOnSignal {
 public:
  // Removes path when it still names file.
  UndoOnSignal(std::string path, FileIdentity file);
  // Writes text back as the whole content of the regular file open for
  // writing as fd, and syncs it. fd stays open while the guard lives.
  UndoOnSignal(int fd, std::string text);
  // Puts the mode back on the terminal open as fd and drops what was typed
  // but not read (half a secret would reach the next reader, echoed).
  UndoOnSignal(int fd, const termios& mode);
  // Erases the frame drawn on the terminal open as fd, backspacing over it,
  // before the last words of UndoAndExit; frame outlives the guard.
  UndoOnSignal(int fd, DrawnFrame& frame);
  UndoOnSignal(const UndoOnSignal&) = delete;
  UndoOnSignal& operator=(const UndoOnSignal&) = delete;
  ~UndoOnSignal();

  // Undoes the change now, as a signal would, without ending the process;
  // the guard stays. False when the removal or the write back failed.
  bool UndoNow() const;

  struct Undo;

 private:
  std::unique_ptr<const Undo> undo_;
  int slot_ = -1;
};

// Keeps the signals waiting in this thread while it lives, so that a file can
// be made and guarded as one step: a signal that came meanwhile arrives once
// the guard is in place.
class SignalsHeld {
 public:
  SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld();

 private:
  sigset_t previous_;
};

// Starts a thread that leaves the signals to the thread that makes the
// changes: it starts with them held, so that a signal sent to the process
// never ends it from this thread while the other one holds them to make a
// file and its guard.
template <class... Args>
std::thread ThreadWithSignalsHeld(Args&&... args) {
  const SignalsHeld held;  // a new thread starts with its maker's mask
  return std::thread(std::forward<Args>(args)...);
}

// Undoes what the guards name, latest first, as a signal that ends the
// process does (and, when there are lastWords, erases a frame drawn on a
// terminal), writes lastWords to standard error and ends the process with
// status: for a failure that cannot go back up to the program's error path.
// Safe in a signal handler.
[[noreturn]] void UndoAndExit(int status, std::string_view lastWords = {});

// Seam for tests, which set it in a child process of their own: runs after
// each step of an undo (a file's old text written back, before the file is
// cut to its length; each guard's undo done).
void SetUndoStepSeamForTesting(void (*step)());

}  // namespace tessocli::signalcleanup
