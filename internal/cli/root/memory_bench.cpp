// Peak memory of the built program on large answers and files, against the
// size of what it reads: a page of 200,000 alerts printed as a table and as
// JSON, one alert with a 30 MB comment, a 30 MB version manifest read from
// the manifest site and sent to the server (which echoes it), and a 30 MB
// description file holding an array of 15 million numbers (echoed too).
//
// Counters: input_bytes (the largest text read), max_rss_kib (from
// /usr/bin/time) and peak_per_input_byte, the figure to compare with the
// cluster page of request_bench.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "internal/clitest/fake_service.h"
#include "internal/testsupport/bench_run.h"

// Named apart: the benchmarks of this directory compile as one unit.
namespace tessocli::root::memory_bench {
namespace {

using namespace tessocli;
using clitest::kProject;

const std::string kAlerts = std::string("/api/cirra/v1.0/groups/") + kProject + "/alerts";
const std::string kManifestPath = "/manifest/static/version_manifest/6.0.json";

std::string AlertPage(int n) {
  std::string text = R"({"results":[)";
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += ',';
    text += fmt::format(R"({{"id":"5e2211c17a3e5a48f5{:07}","status":"OPEN","eventTypeName":"HOST_DOWN",)"
                        R"("created":"2026-12-01T10:00:00Z"}})",
                        i);
  }
  return text + fmt::format(R"(],"totalCount":{}}})", n);
}

std::string AlertWithComment(std::size_t size) {
  return R"({"id":"big","status":"OPEN","acknowledgementComment":")" + std::string(size, 'x') + "\"}";
}

// Versions of builds as the manifest site lists them, about size bytes.
std::string Manifest(std::size_t size) {
  std::string text = R"({"updated":1700000000000,"versions":[)";
  for (int v = 0; text.size() < size; ++v) {
    if (v > 0) text += ',';
    text += fmt::format(R"({{"name":"6.0.{}","builds":[)", v);
    for (int b = 0; b < 1000; ++b) {
      if (b > 0) text += ',';
      text += fmt::format(
          R"({{"architecture":"amd64","gitVersion":"{:040x}","platform":"linux",)"
          R"("url":"https://downloads.example.net/linux/tessera-linux-x86_64-6.0.{}-{}.tgz","flavor":"ubuntu",)"
          R"("maxOsVersion":"22.04","minOsVersion":"20.04","modules":["enterprise"]}})",
          v * 10000 + b, v, b);
    }
    text += "]}";
  }
  return text + "]}";
}

std::string IndexFile(int elements) {
  std::string text = R"({"collectionName":"c","database":"d","name":"n","mappings":{"dynamic":false,"fields":{"a":[)";
  for (int i = 0; i < elements; ++i) text += i > 0 ? ",0" : "0";
  return text + "]}}}";
}

struct Setting {
  clitest::FakeService server;
  clitest::FakeService manifest_site{clitest::kNoAuth};
  testsupport::ProgramHome home;
  std::filesystem::path index_file;
  std::size_t alert_page_size = 0;
  std::size_t long_alert_size = 0;
  std::size_t manifest_size = 0;

  Setting() {
    std::string page = AlertPage(200000);
    alert_page_size = page.size();
    server.On("GET", kAlerts, {200, std::move(page)});
    std::string long_alert = AlertWithComment(30'000'000);
    long_alert_size = long_alert.size();
    server.On("GET", kAlerts + "/big", {200, std::move(long_alert)});
    server.Answer({.echo = true});  // a document written back is answered as it came
    std::string manifest = Manifest(30'000'000);
    manifest_size = manifest.size();
    manifest_site.On("GET", kManifestPath, {200, std::move(manifest)});

    home.Make("tessocli-memory-bench", std::string("  public_api_key = \"") + clitest::FakeService::kPublicKey + "\"\n" +
                                       "  private_api_key = \"" + clitest::FakeService::kPrivateKey + "\"\n" +
                                       "  corvane_url = \"" + server.BaseURL() + "\"\n"
                                       "  corvane_version_manifest_url = \"" + manifest_site.BaseURL() + "manifest/\"\n"
                                       "  project_id = \"" + kProject + "\"\n");
    index_file = home.dir() / "index.json";
    std::ofstream(index_file) << IndexFile(15'000'000);
  }
};

Setting& Shared() {
  static Setting setting;
  return setting;
}

// One run under /usr/bin/time, which forks from a small process (a process
// started from this large one would inherit this one's peak); -1 when the
// command fails.
double PeakKiB(const std::vector<std::string>& args) {
  Setting& s = Shared();
  const std::string report = (s.home.dir() / "peak").string();
  std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", report,
                                 std::string(TESSOCLI_BINARY_DIR) + "/tessocli"};
  timed.insert(timed.end(), args.begin(), args.end());
  if (!testsupport::RunQuiet(timed, s.home.env())) return -1;
  double kib = -1;
  std::ifstream(report) >> kib;
  return kib;
}

void Run(benchmark::State& state, const std::vector<std::string>& args, std::size_t input_bytes) {
  double most = 0;
  for (auto _ : state) {
    const double kib = PeakKiB(args);
    if (kib < 0) {
      state.SkipWithError("the command failed");
      return;
    }
    most = std::max(most, kib);
  }
  state.counters["input_bytes"] = static_cast<double>(input_bytes);
  state.counters["max_rss_kib"] = most;
  state.counters["peak_per_input_byte"] = most * 1024 / static_cast<double>(input_bytes);
}

void BM_AlertPageTable(benchmark::State& state) {
  Run(state, {"cirra", "alerts", "list"}, Shared().alert_page_size);
}

void BM_AlertPageJSON(benchmark::State& state) {
  Run(state, {"cirra", "alerts", "list", "-o", "json"}, Shared().alert_page_size);
}

void BM_LongTextJSON(benchmark::State& state) {
  Run(state, {"cirra", "alerts", "describe", "big", "-o", "json"}, Shared().long_alert_size);
}

void BM_VersionManifestUpdate(benchmark::State& state) {
  Run(state, {"corvane", "versionManifest", "update", "6.0", "--force"}, Shared().manifest_size);
}

void BM_SearchIndexFromFile(benchmark::State& state) {
  Setting& s = Shared();
  Run(state, {"cirra", "clusters", "search", "indexes", "create", "--clusterName", "c1", "--file", s.index_file.string()},
      std::filesystem::file_size(s.index_file));
}

BENCHMARK(BM_AlertPageTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_AlertPageJSON)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LongTextJSON)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_VersionManifestUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SearchIndexFromFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace tessocli::root::memory_bench
