/*
 * Forks a child that runs a body and can stop at a seam: the child writes a byte on the held pipe
 * and blocks reading the go pipe. The parent sees that byte through Held, can check through
 * /proc/locks that the child waits on a lock, then sends LetGo and collects the ending.
 */
#include "internal/testsupport/held_child.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace tessocli::testsupport {
namespace {

// The child's ends of the pipes, for the seams.
int heldPipe = -1;
int goPipe = -1;

// Far longer than a child takes to reach a lock on a busy machine; a wait the
// kernel never lists ends the wait there, failing the test instead of
// hanging it.
constexpr auto kLockWaitLimit = std::chrono::seconds(60);

}  // namespace

HeldChild::HeldChild(const std::function<void()>& body) {
  if (::pipe(held_) != 0 || ::pipe(go_) != 0) std::abort();
  pid_ = ::fork();
  if (pid_ < 0) std::abort();
  if (pid_ == 0) {
    ::close(held_[0]);
    ::close(go_[1]);
    heldPipe = held_[1];
    goPipe = go_[0];
    // If body returns rather than ending the process, the child exits with 3, which Ending reports
    // as "exit 3".
    body();
    ::_exit(3);
  }
  ::close(std::exchange(held_[1], -1));
  ::close(std::exchange(go_[0], -1));
}

HeldChild::~HeldChild() {
  ::close(held_[0]);
  ::close(go_[1]);
}

void HeldChild::TellAndWait() {
  (void)::write(heldPipe, "h", 1);
  char byte = 0;
  while (::read(goPipe, &byte, 1) < 0 && errno == EINTR) {
  }
}

void HeldChild::TellAndWaitOnce() {
  // Exchanging heldPipe for -1 makes every later call return here, so only the first pass through
  // this seam stops.
  if (heldPipe < 0) return;
  char byte = 0;
  (void)::write(std::exchange(heldPipe, -1), "h", 1);
  (void)::read(goPipe, &byte, 1);
}

bool HeldChild::Held() {
  char byte = 0;
  return ::read(held_[0], &byte, 1) == 1;
}

void HeldChild::LetGo() { (void)::write(go_[1], "g", 1); }

bool HeldChild::WaitsForALock() const {
  const auto deadline = std::chrono::steady_clock::now() + kLockWaitLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::string number, arrow, kind, mode, access;
      pid_t pid = 0;
      // A line whose second field is "->" is a blocked lock request, and its sixth field is the
      // waiting process's pid.
      if (fields >> number >> arrow >> kind >> mode >> access >> pid && arrow == "->" && pid == pid_) return true;
    }
    siginfo_t ended{};
    // WNOWAIT looks at an exit without reaping it, so Status can still collect it; a child that
    // has ended will never wait.
    if (::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid_) {
      return false;
    }
    ::usleep(1000);
  }
  return false;
}

int HeldChild::Status() {
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) return -1;
  return status;
}

std::string HeldChild::Ending() {
  const int status = Status();
  if (status < 0) return "not a child";
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  return "signal " + std::to_string(WTERMSIG(status));
}

// Zero soft and hard core limits, so a process killed by a signal leaves no core file.
void NoCoreFile() {
  const struct rlimit none {};
  ::setrlimit(RLIMIT_CORE, &none);
}

}  // namespace tessocli::testsupport
