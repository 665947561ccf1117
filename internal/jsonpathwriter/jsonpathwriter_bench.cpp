// Printing a 10,000-element JSON-path selection from a list result.

#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "internal/jsonpathwriter/jsonpathwriter.h"
#include "internal/wire/record_table.h"

namespace tessocli::jsonpathwriter {

TESSOCLI_WIRE_RECORD(BenchItem,
    (std::string, ID, Key("id"))
    (std::string, Name)
    (double, DiskSizeGB));

TESSOCLI_WIRE_RECORD(BenchPage,
    (std::vector<BenchItem>, Results)
    (std::int64_t, TotalCount));
TESSOCLI_WIRE_DEFINE(BenchItem);
TESSOCLI_WIRE_DEFINE(BenchPage);

namespace {

BenchPage TenThousandResults() {
  BenchPage page;
  for (int i = 0; i < 10000; ++i) {
    page.Results.push_back({"5f1b3c4d5e6f7a8b9c0d" + std::to_string(1000 + i % 9000),
                            "cluster-" + std::to_string(i), 10.0 + i % 100});
  }
  page.TotalCount = 10000;
  return page;
}

void PrintSelection(benchmark::State& state, const char* expression) {
  BenchPage page = TenThousandResults();
  for (auto _ : state) {
    std::ostringstream out;
    auto status = Print(out, expression, wire::RefOf(page));
    if (!status) state.SkipWithError(status.error().Message().c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
}

BENCHMARK_CAPTURE(PrintSelection, ids, "$.results[*].id")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintSelection, filter, "$.results[?@.diskSizeGB > 50].name")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessocli::jsonpathwriter

BENCHMARK_MAIN();
