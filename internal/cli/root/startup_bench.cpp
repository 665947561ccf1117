// Start-up cost of the built program: wall time of one whole process for
// `--version` and `--help` (output discarded). Peak memory is measured
// outside, with /usr/bin/time -v. The baseline starts /bin/true the same way,
// so the difference is the program's own share on a busy machine.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "internal/testsupport/bench_run.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(TESSOCLI_BINARY_DIR) + "/tessocli";

bool RunOnce(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> command{program};
  command.insert(command.end(), args.begin(), args.end());
  return tessocli::testsupport::RunQuiet(command, environ);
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
