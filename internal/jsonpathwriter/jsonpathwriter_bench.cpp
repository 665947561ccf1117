// Printing a JSON-path selection from a page of 1,000, 10,000 and 100,000
// clusters as an answer holds it (decoded from its text, the records held as
// their text): the time per cluster stays flat across the sizes when the
// work grows linearly.

#include <map>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "internal/jsonpathwriter/jsonpathwriter.h"
#include "internal/testrecords/bench_cluster_page.h"

namespace tessocli::jsonpathwriter {
namespace {

using tesseracirra::clustersResponse;

const clustersResponse& HeldPage(int clusters) {
  static std::map<int, clustersResponse> pages;
  auto [at, added] = pages.try_emplace(clusters);
  if (added) {
    const std::string text = *wire::EncodeBody(wire::RefOf(testrecords::MakePage(clusters)));
    if (!wire::Decode(text, at->second)) at->second = {};
  }
  return at->second;
}

void PrintSelection(benchmark::State& state, const char* expression) {
  const auto clusters = static_cast<int>(state.range(0));
  const clustersResponse& page = HeldPage(clusters);
  if (!page.Results.Held()) state.SkipWithError("the page's records are not held as text");
  for (auto _ : state) {
    std::ostringstream out;
    auto status = Print(out, expression, wire::RefOf(page));
    if (!status) state.SkipWithError(status.error().Message().c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetComplexityN(clusters);
  state.SetItemsProcessed(state.iterations() * clusters);
}

BENCHMARK_CAPTURE(PrintSelection, names, "$.results[*].name")
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintSelection, filter, "$.results[?@.diskSizeGB > 12].name")
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintSelection, descendants, "$..href")
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessocli::jsonpathwriter

BENCHMARK_MAIN();
