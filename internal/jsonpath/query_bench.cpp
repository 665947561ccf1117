// Selection over a 10,000-element list, the size of a large command result.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "internal/jsonpath/query.h"

namespace tessocli::jsonpath {
namespace {

// Ids repeat every 9,000 elements, diskSizeGB cycles through 10 to 109, and every third element is
// paused.
Json TenThousandResults() {
  Json results = Json::array();
  for (int i = 0; i < 10000; ++i) {
    results.push_back({{"id", "5f1b3c4d5e6f7a8b9c0d" + std::to_string(1000 + i % 9000)},
                       {"name", "cluster-" + std::to_string(i)},
                       {"diskSizeGB", 10 + i % 100},
                       {"paused", i % 3 == 0}});
  }
  return Json{{"results", std::move(results)}, {"totalCount", 10000}};
}

void Select(benchmark::State& state, const char* expression) {
  Json document = TenThousandResults();
  // The query is parsed once outside the timed loop, so only selection is measured. A query that
  // fails to parse skips the benchmark with its message.
  auto query = Query::Parse(expression);
  if (!query) {
    state.SkipWithError(query.error().Message().c_str());
    return;
  }
  for (auto _ : state) {
    auto nodes = query->Select(document);
    // Keeps the compiler from dropping the selection as unused.
    benchmark::DoNotOptimize(nodes.data());
  }
}

BENCHMARK_CAPTURE(Select, wildcard_member, "$.results[*].id")->Unit(benchmark::kMillisecond);
// Combines a numeric comparison, a negated existence test and a member of each match.
BENCHMARK_CAPTURE(Select, filter, "$.results[?@.diskSizeGB > 50 && !@.paused].name")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Select, descendant, "$..name")->Unit(benchmark::kMillisecond);
// The pattern is a literal, so it is compiled once at parse time rather than once per element.
BENCHMARK_CAPTURE(Select, search, "$.results[?search(@.name, '9$')].id")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessocli::jsonpath

BENCHMARK_MAIN();
