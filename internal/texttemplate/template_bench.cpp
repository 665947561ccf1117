/*
 * Times the default list table from template to aligned text. The data and the parsed template are
 * made once, and each timed iteration executes the template into a fresh string and then lays it
 * out with the tab writer.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "internal/tabwriter/tabwriter.h"
#include "internal/texttemplate/json_value.h"
#include "internal/texttemplate/template.h"

namespace tessocli::texttemplate {
namespace {

// Builds {"Results": [...]} with count rows, where every third row, from row 0, is IDLE and the
// rest are CREATING.
ValuePtr Rows(int count) {
  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  for (int i = 0; i < count; ++i) {
    results.push_back({{"ID", fmt::format("5e4f3d2c1b0a99887766{:04x}", i)},
                       {"Name", fmt::format("cluster-{}", i)},
                       {"TesseraVersion", "7.0.2"},
                       {"StateName", i % 3 == 0 ? "IDLE" : "CREATING"}});
  }
  return FromJson({{"Results", std::move(results)}});
}

// A default list table of 10,000 rows: render the template, then align it.
void BM_DefaultTable(benchmark::State& state) {
  const ValuePtr data = Rows(static_cast<int>(state.range(0)));
  auto t = Template::Parse(
      "output",
      "ID\tNAME\tTDB VER\tSTATE{{range .Results}}\n{{.ID}}\t{{.Name}}\t{{.TesseraVersion}}\t{{.StateName}}{{end}}\n");
  for (auto _ : state) {
    std::ostringstream out;
    std::string text;
    if (!t->Execute(text, data)) state.SkipWithError("execute failed");
    tabwriter::Writer writer(out, 6, 4, 3, ' ');
    if (!writer.Write(text) || !writer.Flush()) state.SkipWithError("layout failed");
    benchmark::DoNotOptimize(out);
  }
  // Counts rows, so the reported rate is rows per second over state.range(0) rows per iteration.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DefaultTable)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessocli::texttemplate

BENCHMARK_MAIN();
