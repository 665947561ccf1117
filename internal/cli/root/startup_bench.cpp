// Start-up cost of the built program: wall time of one whole process for
// `--version` and `--help` (output discarded). Peak memory is measured
// outside, with /usr/bin/time -v. The baseline starts /bin/true the same way,
// so the difference is the program's own share on a busy machine.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

const std::string kProgram = std::string(TESSOCLI_BINARY_DIR) + "/tessocli";

bool RunOnce(const std::string& program, const std::vector<std::string>& args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Startup(benchmark::State& state, std::vector<std::string> args) {
  for (auto _ : state) {
    if (!RunOnce(kProgram, args)) {
      state.SkipWithError("the program failed or could not be started");
      break;
    }
  }
}

void BM_SpawnBaseline(benchmark::State& state) {
  for (auto _ : state) {
    if (!RunOnce("/bin/true", {})) {
      state.SkipWithError("/bin/true could not be started");
      break;
    }
  }
}

BENCHMARK(BM_SpawnBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Startup, version, std::vector<std::string>{"--version"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Startup, help, std::vector<std::string>{"--help"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
