/*
 * Starts a child process in one of two ways and collects what it did. RunProgram spawns it with
 * posix_spawn on pipes (or a file or closed descriptor for standard output), writes all of the
 * input and closes it, lets Drain read output and error until both close or time runs out, then
 * reaps it with waitpid. RunOnTerminal forks it onto a pseudo-terminal, where DrainTerminal
 * watches the combined output for the cues to type or send a signal; afterwards it records the
 * echo mode, the time taken and the peak memory. A run that outlasts its limit is killed with
 * SIGKILL before it is waited for.
 */
#include "internal/testsupport/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace tessocli::testsupport {
namespace {

// Only a guard against a run on a terminal that hangs.
constexpr auto kRunTimeout = std::chrono::seconds(30);

// Gives up at the first failed or zero write, for example when the child has closed its input and,
// with SIGPIPE ignored, the write fails with EPIPE. The rest of the text is then dropped.
void WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}

// Reads both pipes until they close or the deadline passes; the output pipe
// is closed (and out_fd set to -1) once out_read_limit bytes are read from it.
bool Drain(int& out_fd, int err_fd, std::size_t out_read_limit, std::string& out, std::string& err,
           std::chrono::seconds time_limit) {
  // One deadline covers the whole drain: each poll waits only for what is left of it.
  auto deadline = std::chrono::steady_clock::now() + time_limit;
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  // Counts the pipes still being read. A pipe leaves the poll set by getting fd -1, which poll
  // skips.
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // False means the child may still be running, and the caller kills it. A poll error, EINTR
    // included, also gives false.
    if (left.count() <= 0) return false;
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) return false;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      // revents can be POLLHUP or POLLERR with no data. The read then gives 0 or -1, and the pipe
      // is dropped below.
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
        // With a limit of 10 and a read of 4096 bytes, out is cut to 10 and the pipe is closed, so
        // the child's next write to it fails as it would under head.
        if (i == 0 && out_read_limit > 0 && out.size() >= out_read_limit) {
          out.resize(out_read_limit);
          ::close(out_fd);
          // out_fd is the caller's variable, so RunProgram sees -1 and does not close the pipe
          // again.
          out_fd = fds[i].fd = -1;
          --open;
        }
      } else {
        fds[i].fd = -1;
        --open;
      }
    }
  }
  return true;
}

// Does once, when the output first shows `after`, what a run asks for then.
class Cue {
 public:
  // after_ is a reference, so the Cue must not outlive the string it was given, here a member of
  // the TerminalRun.
  Cue(const std::string& after, bool wanted) : after_(after), due_(wanted) {}
  bool Reached(const std::string& output) {
    // due_ is cleared at the first match, so a cue fires once even though later output still
    // contains the text.
    if (!due_ || output.find(after_) == std::string::npos) return false;
    due_ = false;
    return true;
  }

 private:
  const std::string& after_;
  bool due_;
};

// Reads the terminal until the child has gone (EIO) or the deadline passes,
// typing `typed` once `type_after` has appeared and sending `signal` once
// `signal_after` has.
bool DrainTerminal(int master, pid_t child, const TerminalRun& run, std::string& output) {
  // Cues are checked against everything read so far, before each poll, so text split across two
  // reads still matches. An empty type_after matches at once, because find of an empty string
  // gives 0, so typed goes out before any output.
  auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
  Cue type(run.type_after, !run.typed.empty());
  Cue signal(run.signal_after, run.signal != 0);
  char buffer[4096];
  for (;;) {
    if (type.Reached(output)) WriteAll(master, run.typed);
    if (signal.Reached(output)) ::kill(child, run.signal);
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{master, POLLIN, 0};
    // An EINTR from poll just loops back. Any other poll error ends the drain as unfinished.
    if (::poll(&fd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
    if (fd.revents == 0) continue;
    // On Linux a read from a pty master gives EIO once the child's side has closed. That, end of
    // file or any error other than EINTR counts as the child having gone.
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0 || errno != EINTR) return true;
  }
}

// Whether the terminal behind `master` echoes what is typed.
bool Echoes(int master) {
  // A failed tcgetattr counts as not echoing.
  termios mode{};
  return ::tcgetattr(master, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
}

// The pointers point into `texts`, which must outlive them and must not be resized. The trailing
// nullptr ends the argv or envp array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The shell commands that set the run's limits, each followed by "&& ".
std::string UlimitCommands(const ProgramRun& run) {
  std::string commands;
  if (run.address_space_limit > 0) commands += "ulimit -v " + std::to_string(run.address_space_limit / 1024) + " && ";
  if (run.file_size_limit > 0) commands += "ulimit -f " + std::to_string(run.file_size_limit / 512) + " && ";
  return commands;
}

}  // namespace

// The path is the TESSOCLI_PROGRAM macro, fixed at compile time.
std::filesystem::path ProgramPath() { return std::filesystem::path(TESSOCLI_PROGRAM); }

ProgramResult RunProgram(const ProgramRun& run) {
  int in_pipe[2], out_pipe[2], err_pipe[2];
  // O_CLOEXEC keeps the parent's pipe ends out of the child, so only the copies moved onto 0, 1
  // and 2 survive exec. If the child held in_pipe[1], it would never see end of file on its input.
  if (::pipe2(in_pipe, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0 ||
      ::pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  if (run.out_closed) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else if (!run.out_file.empty()) {
    // O_WRONLY without O_CREAT means out_file must already exist (e.g. /dev/full). If it does not,
    // the spawn fails and the result says "cannot start".
    posix_spawn_file_actions_addopen(&actions, 1, run.out_file.c_str(), O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  // addchdir_np is a glibc extension; the directory change happens in the child only.
  if (!run.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.dir.c_str());

  std::string program = (run.program.empty() ? ProgramPath() : run.program).string();
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), run.args.begin(), run.args.end());
  if (std::string limits = UlimitCommands(run); !limits.empty()) {
    // Spawning sets no limits: a shell sets them on itself, then becomes the program.
    argv_text.insert(argv_text.begin(), {"/bin/sh", "-c", limits + "exec \"$@\"", "sh"});
    program = argv_text.front();
  }
  // Copied because Pointers needs strings it can take non-const data from.
  std::vector<std::string> env_text = run.env;
  auto argv = Pointers(argv_text);
  auto envp = Pointers(env_text);

  pid_t pid = 0;
  // posix_spawn does no PATH search, so program must be a path. An empty env gives the child no
  // environment at all.
  int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  ProgramResult result;
  if (spawned != 0) {
    ::close(in_pipe[1]);
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    result.err = "cannot start " + program;
    return result;
  }
  ::signal(SIGPIPE, SIG_IGN);  // the program may end without reading its input
  // All input is written and closed before draining starts, so the child sees end of file on it.
  WriteAll(in_pipe[1], run.input);
  ::close(in_pipe[1]);

  bool finished = Drain(out_pipe[0], err_pipe[0], run.out_read_limit, result.out, result.err, run.time_limit);
  // Drain may already have closed the output pipe and set the descriptor to -1.
  if (out_pipe[0] >= 0) ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  if (!finished) {
    ::kill(pid, SIGKILL);
    result.err += "\n[killed: still running after " + std::to_string(run.time_limit.count()) + " seconds]\n";
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by any signal, SIGKILL from the timeout included, gives -1.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TerminalResult RunOnTerminal(const TerminalRun& run) {
  const std::string program = ProgramPath().string();
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), run.args.begin(), run.args.end());
  std::vector<std::string> env_text = run.env;
  auto argv = Pointers(argv_text);
  auto envp = Pointers(env_text);

  TerminalResult result;
  auto started = std::chrono::steady_clock::now();
  int master = -1;
  // forkpty makes the pty the child's standard input, output and error and its controlling
  // terminal. argv and envp are built before the fork, so the child only calls setrlimit, execve
  // and _exit.
  pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    // The limit is set in the child before execve, as both soft and hard limit, so it binds the
    // program itself. _exit keeps the forked copy from running the parent's exit handlers.
    if (run.address_space_limit > 0) {
      const rlimit limit{run.address_space_limit, run.address_space_limit};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
    }
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  // A failed forkpty returns the default result: exit status -1 and no output.
  if (pid < 0) return result;
  bool finished = DrainTerminal(master, pid, run, result.output);
  // Read after the drain and before the master is closed, so it shows the mode the program left
  // the terminal in.
  result.echoes = Echoes(master);
  ::close(master);
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.took = std::chrono::steady_clock::now() - started;
  // On Linux ru_maxrss is in kilobytes, hence the factor 1024.
  result.peak_memory = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.end_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return result;
}

}  // namespace tessocli::testsupport
