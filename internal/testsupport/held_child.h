#pragma once
// A child process whose work holds at a seam until the test lets it go on:
// the seam (TellAndWait, or TellAndWaitOnce from a signal handler) tells the
// test over a pipe that it holds, and waits for the test's word on another.
// What a real race would need luck for happens at a chosen moment, with no
// sleeps.

#include <sys/types.h>

#include <functional>
#include <string>

namespace tessocli::testsupport {

class HeldChild {
 public:
  // Forks a child that runs `body`, which ends it (reaching the end is exit 3).
  explicit HeldChild(const std::function<void()>& body);
  ~HeldChild();
  HeldChild(const HeldChild&) = delete;
  HeldChild& operator=(const HeldChild&) = delete;

  // The seams, in the child: tell the test that the work holds and wait until
  // it lets go. TellAndWaitOnce tells only the first time and is safe in a
  // signal handler.
  static void TellAndWait();
  static void TellAndWaitOnce();

  pid_t pid() const { return pid_; }
  // True once the child holds; false when it ended without holding.
  bool Held();
  void LetGo();
  // Waits until the child waits for a lock (the kernel lists it so in
  // /proc/locks) or has ended, for a minute at most; true when it waits.
  bool WaitsForALock() const;
  // Waits for the child to end: its wait status.
  int Status();
  // How it ended: "exit 0", or "signal n".
  std::string Ending();

 private:
  pid_t pid_ = -1;
  int held_[2] = {-1, -1};
  int go_[2] = {-1, -1};
};

// Keeps a child that a signal ends from writing a core file.
void NoCoreFile();

}  // namespace tessocli::testsupport
