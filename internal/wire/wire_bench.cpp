// Decoding and encoding a page of 10,000 cluster records.
//
//   wire_bench                       runs the benchmarks
//   wire_bench --write-fixture=PATH  writes the page as JSON (for comparing
//                                    with other JSON tools) and exits

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "internal/wire/json.h"
#include "tesseracirra/clusters_records.h"

namespace {

using namespace tessocli;
using tesseracirra::Cluster;

Cluster MakeCluster(int i) {
  Cluster c;
  c.ID = fmt::format("5e2211c17a3e5a48f5497de{:01x}", i % 16);
  c.GroupID = "5e2211c17a3e5a48f5497de3";
  c.Name = fmt::format("cluster-{}", i);
  c.ClusterType = "REPLICASET";
  c.BackupEnabled = false;
  c.ProviderBackupEnabled = true;
  c.PitEnabled = i % 2 == 0;
  c.Paused = false;
  c.DiskSizeGB = 10.5 + i % 7;
  c.NumShards = 1;
  c.ReplicationFactor = 3;
  c.TesseraVersion = "5.0.14";
  c.TesseraMajorVersion = "5.0";
  c.TessoURI = fmt::format("tesso://cluster-{}-shard-00-00.abcde.example.net:27017", i);
  c.TessoURIUpdated = "2026-12-01T10:00:00Z";
  c.CreateDate = "2026-11-30T09:15:00Z";
  c.SrvAddress = fmt::format("tesso+srv://cluster-{}.abcde.example.net", i);
  c.StateName = "IDLE";
  c.EncryptionAtRestProvider = "NONE";
  c.Labels = {{"team", "storage"}, {"env", i % 3 == 0 ? "prod" : "dev"}};
  auto& provider = c.ProviderSettings.emplace();
  provider.ProviderName = "AWS";
  provider.RegionName = "US_EAST_1";
  provider.InstanceSizeName = "M10";
  provider.DiskIOPS = 3000;
  provider.EncryptEBSVolume = true;
  provider.VolumeType = "STANDARD";
  auto& scaling = c.AutoScaling.emplace();
  scaling.DiskGBEnabled = true;
  scaling.Compute.emplace().Enabled = false;
  tesseracirra::ReplicationSpec spec;
  spec.ID = "5e2211c17a3e5a48f5497de4";
  spec.NumShards = 1;
  spec.ZoneName = "Zone 1";
  spec.RegionsConfig["US_EAST_1"] = {0, 3, 7, 0};
  c.ReplicationSpecs = {spec};
  c.ReplicationSpec["US_EAST_1"] = {0, 3, 7, 0};
  auto& strings = c.ConnectionStrings.emplace();
  strings.Standard = c.TessoURI + ",cluster-shard-00-01.abcde.example.net:27017/?ssl=true&authSource=admin";
  strings.StandardSrv = c.SrvAddress;
  c.Links = {{"self", fmt::format("https://cloud.example.net/api/cirra/v1.0/groups/x/clusters/cluster-{}", i)}};
  return c;
}

tesseracirra::clustersResponse MakePage() {
  tesseracirra::clustersResponse page;
  for (int i = 0; i < 10000; ++i) page.Results.push_back(MakeCluster(i));
  page.TotalCount = 10000;
  page.Links = {{"self", "https://cloud.example.net/api/cirra/v1.0/groups/x/clusters?pageNum=1"}};
  return page;
}

const std::string& PageText() {
  static const std::string text = *wire::EncodeBody(wire::RefOf(MakePage()));
  return text;
}

void BM_DecodeClusters(benchmark::State& state) {
  const std::string& text = PageText();
  for (auto _ : state) {
    tesseracirra::clustersResponse page;
    if (!wire::Decode(text, page)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(page);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeClusters)->Unit(benchmark::kMillisecond);

void BM_EncodeClustersBody(benchmark::State& state) {
  auto page = MakePage();
  for (auto _ : state) benchmark::DoNotOptimize(wire::EncodeBody(wire::RefOf(page)));
}
BENCHMARK(BM_EncodeClustersBody)->Unit(benchmark::kMillisecond);

void BM_EncodeClustersOutput(benchmark::State& state) {
  auto page = MakePage();
  for (auto _ : state) benchmark::DoNotOptimize(wire::EncodeOutput(wire::RefOf(page)));
}
BENCHMARK(BM_EncodeClustersOutput)->Unit(benchmark::kMillisecond);

// What "jq ." does: read the text and print it indented.
void BM_DecodeAndPrintClusters(benchmark::State& state) {
  const std::string& text = PageText();
  for (auto _ : state) {
    tesseracirra::clustersResponse page;
    if (!wire::Decode(text, page)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(wire::EncodeOutput(wire::RefOf(page)));
  }
}
BENCHMARK(BM_DecodeAndPrintClusters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kFixture = "--write-fixture=";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with(kFixture)) {
      std::ofstream(std::string(arg.substr(kFixture.size()))) << PageText();
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
