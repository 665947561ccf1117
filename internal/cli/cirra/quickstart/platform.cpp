#include "internal/cli/cirra/quickstart/platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <system_error>
#include <thread>

#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/cli/default_version.h"
#include "internal/config/profile.h"
#include "internal/signalcleanup/signal_cleanup.h"
#include "internal/store/options.h"
#include "internal/tessosh/tessosh.h"

extern char** environ;

namespace tessocli::cirra::quickstart {
namespace {

sigset_t InterruptSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

Status OpenURL(const std::string& url) {
  const std::string opener = tessosh::FindOnSearchPath("xdg-open");
  if (opener.empty()) return Fail(Errorf("open {}: xdg-open not found on the search path", url));
  std::string arg0 = opener;
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  // The browser may outlive this run: it gets none of the service
  // connections or files open here.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t pid = 0;
  const int failed = ::posix_spawn(&pid, opener.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return Fail(Errorf("exec {}: {}", opener, std::strerror(failed)));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return Fail(Errorf("wait for {}: {}", opener, std::strerror(errno)));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail(Errorf("{} {}: failed", opener, url));
  return Ok();
}

namespace {

// Whether the program's output and then the note reached their descriptors.
bool PrintNote(int fd, const std::string& note) {
  std::cout.flush();
  std::fflush(nullptr);
  bool printed = static_cast<bool>(std::cout);
  for (size_t written = 0; printed && written < note.size();) {
    ssize_t n = ::write(fd, note.data() + written, note.size() - written);
    if (n <= 0 && errno != EINTR) printed = false;
    if (n > 0) written += static_cast<size_t>(n);
  }
  return printed;
}

}  // namespace

void HandleInterrupts(int fd, std::string note) {
  sigset_t signals = InterruptSignals();
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    // It waits for the interrupts alone: a hang-up or a quit stays with the
    // main thread, whose handlers undo its half-done changes.
    signalcleanup::ThreadWithSignalsHeld([signals, fd, note = std::move(note)] {
      int taken = 0;
      if (::sigwait(&signals, &taken) != 0) return;
      // Nothing may leave this thread: an exception would end the process
      // by an abort. The note holds the credentials: a user who never saw
      // it must know.
      bool printed = false;
      try {
        printed = PrintNote(fd, note);
      } catch (...) {
      }
      std::_Exit(printed ? 0 : 1);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to take the signals (no memory for its stack): they end the
    // process as they would have without the note.
    StopBlockingInterrupts();
  }
}

void StopBlockingInterrupts() {
  sigset_t signals = InterruptSignals();
  ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

Platform SystemPlatform() {
  return {
      .Now = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
      .PublicAddress = [] { return store::IPAddress(config::Default()); },
      // The lookup's error leaves the version out of the request.
      .DefaultMajorVersion = [] { return cli::DefaultTesseraMajorVersion().value_or(""); },
      .OpenBrowser = OpenURL,
      .OnInterrupt = [](const std::string& note) { HandleInterrupts(STDOUT_FILENO, note); },
      .LookPath = tessosh::FindOnSearchPath,
      .RunShell =
          [](const std::string& path, const std::string& user, const std::string& password,
             const std::string& connection_string) {
            StopBlockingInterrupts();
            return tessosh::Run(path, user, password, connection_string);
          },
  };
}

}  // namespace tessocli::cirra::quickstart
