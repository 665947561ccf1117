// Edits of the automation document for a replica set of many processes:
// each should cost about the same per process however large the set.

#include <benchmark/benchmark.h>

#include "atmcfg/atmcfg.h"
#include "internal/testrecords/large_deployment.h"

namespace {

using namespace tessocli;

// Times edit on a fresh copy of a replica set of state.range(0) processes.
template <class Edit>
void TimeEdit(benchmark::State& state, Edit edit) {
  const corvmgr::AutomationConfig document = testrecords::LargeReplicaSet(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    corvmgr::AutomationConfig c = document;
    state.ResumeTiming();
    if (!edit(c)) state.SkipWithError("the edit failed");
  }
  state.SetComplexityN(state.range(0));
}

void BM_Shutdown(benchmark::State& state) {
  TimeEdit(state, [](corvmgr::AutomationConfig& c) {
    return atmcfg::ShutdownProcessesByClusterName(c, "big", {}).has_value();
  });
}
BENCHMARK(BM_Shutdown)->RangeMultiplier(4)->Range(2500, 40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RemoveByClusterName(benchmark::State& state) {
  TimeEdit(state, [](corvmgr::AutomationConfig& c) {
    atmcfg::RemoveByClusterName(c, "big");
    return true;
  });
}
BENCHMARK(BM_RemoveByClusterName)->RangeMultiplier(4)->Range(2500, 40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
