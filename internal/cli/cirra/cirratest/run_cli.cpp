/*
 * Runs the built program as a child process inside a temporary sandbox directory for end-to-end
 * tests. The constructor creates the directory and writes a profile that points at a fake service
 * with its keys. Run spawns the binary with HOME and the config directory inside the sandbox. It
 * feeds standard input through a pipe, collects standard output and standard error with poll until
 * both close or a deadline passes, then reaps the child and records its exit status. WriteFile
 * places input files beside the profile, and the destructor deletes the whole directory.
 */
#include "internal/cli/cirra/cirratest/run_cli.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "internal/cli/cirra/cirratest/fake_service.h"

namespace tessocli::cirratest {
namespace {

// This bounds the whole collection of one run's output, not each read. When it passes, the child
// is killed.
constexpr auto kRunTimeout = std::chrono::seconds(30);

// Loops because write may accept only part of the text. A zero or failed write ends the loop
// silently, so a child that stops reading leaves the rest unwritten.
void WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}

// Reads both pipes until they close or the deadline passes.
bool Drain(int out_fd, int err_fd, std::string& out, std::string& err) {
  // The deadline is fixed once, so the total wait across all polls stays within kRunTimeout.
  auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&out, &err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    // The remaining time is recomputed each round and truncated to milliseconds. Less than one
    // millisecond left counts as expired.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // A failed poll, including one interrupted by a signal, returns false, the same as a timeout.
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) return false;
    for (int i = 0; i < 2; ++i) {
      // A pipe set to -1 has already ended, and poll ignores negative descriptors. A zero revents
      // means nothing is ready on that pipe.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        // End of file (0) and a read error (-1) both retire the pipe here. The descriptor itself
        // is closed later by Run.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Reached only when both pipes have ended, meaning the child closed its output.
  return true;
}

}  // namespace

// The path comes from the TESSOCLI_E2E_BINARY macro, fixed at compile time.
std::filesystem::path TessocliBinary() {
  return std::filesystem::path(TESSOCLI_E2E_BINARY);
}

CliSandbox::CliSandbox(const std::string& base_url, const std::string& project_id,
                       const std::string& extra_profile_lines) {
  // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessocli-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  std::filesystem::create_directories(dir_ / "config");
  // extra_profile_lines is appended as is after the default profile's keys. It must bring its own
  // indentation and final newline.
  std::ofstream config(dir_ / "config" / "tessocli.toml");
  config << "[default]\n"
         << "  public_api_key = \"" << FakeService::kPublicKey << "\"\n"
         << "  private_api_key = \"" << FakeService::kPrivateKey << "\"\n"
         << "  corvane_url = \"" << base_url << "\"\n"
         << "  project_id = \"" << project_id << "\"\n"
         << extra_profile_lines;
}

CliSandbox::~CliSandbox() {
  std::error_code ignored;
  // Removal errors are swallowed so that a destructor never throws.
  std::filesystem::remove_all(dir_, ignored);
}

std::filesystem::path CliSandbox::WriteFile(const std::string& name,
                                            const std::string& content) const {
  auto path = dir_ / name;
  // Written in binary mode so the bytes stay unchanged. The temporary stream closes at the end of
  // this statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

CliResult CliSandbox::Run(const std::vector<std::string>& args, const std::string& input) const {
  // O_CLOEXEC keeps the child from inheriting the pipe ends. It sees only the copies duplicated
  // onto 0, 1 and 2. Without it, the child would hold the write ends, and the drain could not see
  // end of file.
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (::pipe2(in_pipe, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0 ||
      ::pipe2(err_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  // The child starts in the sandbox directory, so relative names written by WriteFile resolve
  // there.
  posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());

  std::string binary = TessocliBinary().string();
  // argv[0] is the binary's path, followed by the test's arguments.
  std::vector<std::string> argv_text{binary};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  const char* path_env = std::getenv("PATH");
  // The child gets only these four variables. PATH is inherited, or falls back to /usr/bin:/bin,
  // and TZ=UTC keeps printed times independent of the host.
  std::vector<std::string> env_text{
      "HOME=" + dir_.string(), "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
      std::string("PATH=") + (path_env ? path_env : "/usr/bin:/bin"), "TZ=UTC"};
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  int spawned = ::posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  // The parent closes the child's ends of the pipes right after spawning. Then end of file appears
  // once the child exits.
  posix_spawn_file_actions_destroy(&actions);
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (spawned != 0) {
    ::close(in_pipe[1]);
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    throw std::runtime_error("cannot start " + binary);
  }
  ::signal(SIGPIPE, SIG_IGN);
  WriteAll(in_pipe[1], input);
  ::close(in_pipe[1]);

  CliResult result;
  bool finished = Drain(out_pipe[0], err_pipe[0], result.out, result.err);
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  // The child is killed only on timeout. waitpid reaps it in both cases.
  if (!finished) ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal, including the SIGKILL above, reports -1.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace tessocli::cirratest
