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
#include "internal/testrecords/bench_cluster_page.h"

namespace {

using namespace tessocli;

using testrecords::MakePage;

// The decode benchmarks and the fixture writer read this same page text.
const std::string& PageText() { return testrecords::ClusterPageText(); }

void BM_DecodeClusters(benchmark::State& state) {
  const std::string& text = PageText();
  // A fresh page on each iteration, so every decode starts from empty records and the timing
  // includes building and destroying them.
  for (auto _ : state) {
    tesseracirra::clustersResponse page;
    // A failed decode ends the benchmark with an error rather than reporting a time for work that
    // did not complete.
    if (!wire::Decode(text, page)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(page);
  }
  // Bytes processed is iterations times the text size, so the report shows decode throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeClusters)->Unit(benchmark::kMillisecond);

void BM_EncodeClustersBody(benchmark::State& state) {
  // The page is built once outside the loop, so only encoding is timed.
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
    // Keeping the encoded text alive stops the compiler from dropping the encode step.
    benchmark::DoNotOptimize(wire::EncodeOutput(wire::RefOf(page)));
  }
}
BENCHMARK(BM_DecodeAndPrintClusters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kFixture = "--write-fixture=";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // The first --write-fixture= argument writes the page text to the named file and returns 0
    // without running any benchmark.
    if (arg.starts_with(kFixture)) {
      std::ofstream(std::string(arg.substr(kFixture.size()))) << PageText();
      return 0;
    }
  }
  // benchmark::Initialize consumes the library's own flags from argc and argv before the runs.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
