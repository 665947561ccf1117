#pragma once
// Benchmark support: runs a program as one whole process with its output
// discarded, as a script calling it would. Include only from benchmarks.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "internal/testsupport/temp_dir.h"

namespace tessocli::testsupport {

// Runs args[0] (a path) with the arguments that follow and the environment
// env; true when it exits with status 0. *usage (when given) receives the
// process's resource use, peak memory included.
inline bool RunQuiet(const std::vector<std::string>& args, char* const* env, rusage* usage = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage ignored{};
  wait4(pid, &status, 0, usage != nullptr ? usage : &ignored);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}


// A home of its own for a benchmark's runs of the program: a configuration
// whose default profile holds `profile` (lines of its table), and the
// environment to run with (HOME, XDG_CONFIG_HOME and this process's PATH).
// Removed when the benchmark ends.
class ProgramHome {
 public:
  void Make(const std::string& name, const std::string& profile) {
    const std::filesystem::path& home = dir_.emplace(name).path();
    std::filesystem::create_directory(home / "config");
    std::ofstream(home / "config" / "tessocli.toml") << "[default]\n" << profile;
    const char* path = std::getenv("PATH");
    env_text_ = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
                 std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")};
    for (auto& entry : env_text_) env_.push_back(entry.data());
    env_.push_back(nullptr);
  }

  const std::filesystem::path& dir() const { return dir_->path(); }
  char* const* env() const { return env_.data(); }

 private:
  std::optional<testsupport::TempDir> dir_;
  std::vector<std::string> env_text_;
  std::vector<char*> env_;
};

}  // namespace tessocli::testsupport
