// Merging a cluster description into a document of many processes, and
// describing the clusters of such a document, should cost about the same per
// process however large the document: a jump in time per process between
// two sizes shows a path that grows with the square.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"

namespace {

using namespace tessocli;

// n processes on hosts <host>0..<host>(n-1), without names.
convert::ProcessConfigs Processes(int n, const std::string& host) {
  convert::ProcessConfigs processes;
  for (int i = 0; i < n; ++i) {
    convert::ProcessConfig p;
    p.Hostname = fmt::format("{}{}", host, i);
    p.Port = 27017;
    processes.push_back(std::move(p));
  }
  return processes;
}

// Replica set "rs1" of n processes on hosts h0..h(n-1), without names.
convert::ClusterConfig ReplicaSet(int n) {
  convert::ClusterConfig c;
  c.Name = "rs1";
  c.Version = "4.2.1";
  c.FeatureCompatibilityVersion = "4.2";
  c.Processes = Processes(n, "h");
  return c;
}

// Sharded cluster "sc" of about n processes: shards of three members, a
// config server replica set of three and two routers.
convert::ClusterConfig ShardedCluster(int n) {
  convert::ClusterConfig c;
  c.Name = "sc";
  c.Version = "4.4.1";
  c.FeatureCompatibilityVersion = "4.4";
  for (int s = 0; s < (n - 5) / 3; ++s) {
    c.Shards.push_back(convert::RSConfig{.Name = fmt::format("s{}", s), .Processes = Processes(3, fmt::format("s{}h", s))});
  }
  c.Config = convert::RSConfig{.Name = "cfg", .Processes = Processes(3, "cfg")};
  c.Tessos = Processes(2, "router");
  return c;
}

corvmgr::AutomationConfig Merged(convert::ClusterConfig description) {
  corvmgr::AutomationConfig document;
  (void)convert::PatchAutomationConfig(description, document);
  return document;
}

// A document of about n processes: the sharded cluster holds half of them,
// replica sets of three the other half.
corvmgr::AutomationConfig MixedDocument(int n) {
  corvmgr::AutomationConfig document = Merged(ShardedCluster(n / 2));
  for (int r = 0; r < n / 6; ++r) {
    convert::ClusterConfig rs{.Name = fmt::format("rs{}", r), .FeatureCompatibilityVersion = "4.2"};
    rs.Processes = Processes(3, fmt::format("rs{}h", r));
    (void)convert::PatchAutomationConfig(rs, document);
  }
  return document;
}

// Times merging description into a fresh copy of document; the copies are
// made and freed outside the timed part.
void TimeMerge(benchmark::State& state, const corvmgr::AutomationConfig& document,
               const convert::ClusterConfig& description) {
  corvmgr::AutomationConfig c;
  convert::ClusterConfig d;
  for (auto _ : state) {
    state.PauseTiming();
    c = document;
    d = description;
    state.ResumeTiming();
    if (!convert::PatchAutomationConfig(d, c)) state.SkipWithError("the merge failed");
  }
  state.SetComplexityN(state.range(0));
  state.counters["per_process"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Growing a replica set of n processes by one: every process is matched by
// address, named and renumbered against the document.
void BM_GrowReplicaSet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TimeMerge(state, Merged(ReplicaSet(n)), ReplicaSet(n + 1));
}
BENCHMARK(BM_GrowReplicaSet)->RangeMultiplier(4)->Range(2500, 40000)->Unit(benchmark::kMillisecond)->Complexity();

// `clusters apply` of a sharded cluster of n processes onto the document that
// holds it already: every shard, the config server replica set and the
// routers are merged in turn into the same document.
void BM_ApplyShardedCluster(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TimeMerge(state, Merged(ShardedCluster(n)), ShardedCluster(n));
}
BENCHMARK(BM_ApplyShardedCluster)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// `clusters list` and `clusters describe` with an output format describe
// every cluster of the document: here a sharded cluster and many replica sets,
// n processes in all.
void BM_DescribeClusters(benchmark::State& state) {
  const corvmgr::AutomationConfig document = MixedDocument(static_cast<int>(state.range(0)));
  corvmgr::AutomationConfig c;
  for (auto _ : state) {
    state.PauseTiming();
    c = document;
    state.ResumeTiming();
    benchmark::DoNotOptimize(convert::FromAutomationConfig(c));
  }
  state.counters["per_process"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DescribeClusters)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
