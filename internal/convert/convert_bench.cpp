// Merging a cluster description into a document of many processes should
// cost about the same per process however large the replica set.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"

namespace {

using namespace tessocli;

// Replica set "rs1" of n processes on hosts h0..h(n-1), without names.
convert::ClusterConfig ReplicaSet(int n) {
  convert::ClusterConfig c;
  c.Name = "rs1";
  c.Version = "4.2.1";
  c.FeatureCompatibilityVersion = "4.2";
  for (int i = 0; i < n; ++i) {
    convert::ProcessConfig p;
    p.Hostname = fmt::format("h{}", i);
    p.Port = 27017;
    c.Processes.push_back(std::move(p));
  }
  return c;
}

// Growing a replica set of n processes by one: every process is matched by
// address, named and renumbered against the document.
void BM_GrowReplicaSet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  corvmgr::AutomationConfig document;
  auto first = ReplicaSet(n);
  if (!convert::PatchAutomationConfig(first, document)) state.SkipWithError("the first merge failed");
  const convert::ClusterConfig grown = ReplicaSet(n + 1);
  // Copied and freed outside the timed part: only the merge is measured.
  corvmgr::AutomationConfig c;
  convert::ClusterConfig description;
  for (auto _ : state) {
    state.PauseTiming();
    c = document;
    description = grown;
    state.ResumeTiming();
    if (!convert::PatchAutomationConfig(description, c)) state.SkipWithError("the merge failed");
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_GrowReplicaSet)->RangeMultiplier(4)->Range(2500, 40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
