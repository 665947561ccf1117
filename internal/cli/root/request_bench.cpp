// One authenticated request through the built program against the same
// request through the curl command line with --digest, side by side, both
// whole processes (each starts by loading libcurl and its libraries) against
// a loopback server that demands digest authentication; and a page of 10,000
// clusters printed as JSON against `curl --digest | jq .`.
//
// Peak memory of each command (of a pipeline, its largest process) is kept
// as a counter (max_rss_kib).

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "internal/clitest/fake_service.h"
#include "internal/testsupport/bench_run.h"
#include "internal/testrecords/bench_cluster_page.h"

namespace {

using namespace tessocli;
using clitest::kProject;

const std::string kClusters = std::string("/api/cirra/v1.5/groups/") + kProject + "/clusters";

// The server with its answers, and a home whose profile points at it.
struct Setting {
  clitest::FakeService server;
  std::string base;  // without the closing "/"
  testsupport::ProgramHome home;

  Setting() {
    tesseracirra::Cluster one = testrecords::MakeCluster(0);
    server.On("GET", kClusters + "/cluster-0", {200, *wire::EncodeBody(wire::RefOf(one))});
    server.On("GET", kClusters, {200, testrecords::ClusterPageText()});
    base = server.BaseURL();
    base.pop_back();

    home.Make("tessocli-request-bench", std::string("  public_api_key = \"") + clitest::FakeService::kPublicKey + "\"\n" +
                                        "  private_api_key = \"" + clitest::FakeService::kPrivateKey + "\"\n"
                                        "  corvane_url = \"" + base + "/\"\n"
                                        "  project_id = \"" + kProject + "\"\n");
  }
};

Setting& Shared() {
  static Setting setting;
  return setting;
}

// The program of this build, or the one $TESSOCLI_BENCH_PROGRAM names (to
// compare two builds of it on the same server).
std::string Program() {
  const char* chosen = std::getenv("TESSOCLI_BENCH_PROGRAM");
  return chosen != nullptr ? chosen : std::string(TESSOCLI_BINARY_DIR) + "/tessocli";
}

std::vector<std::string> CurlDigest(const std::string& path) {
  return {"/usr/bin/curl", "-sf", "--digest", "-u", std::string(clitest::FakeService::kPublicKey) + ":" + clitest::FakeService::kPrivateKey, Shared().base + path};
}

// Peak memory of one run in KiB, measured by /usr/bin/time: it forks from a
// small process, where a process started from this large one would inherit
// this one's peak. -1 when it cannot be measured.
double PeakKiB(const std::vector<std::string>& command) {
  Setting& s = Shared();
  const std::string report = (s.home.dir() / "peak").string();
  std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", report};
  timed.insert(timed.end(), command.begin(), command.end());
  if (!testsupport::RunQuiet(timed, s.home.env())) return -1;
  double kib = -1;
  std::ifstream(report) >> kib;
  return kib;
}

void Run(benchmark::State& state, const std::vector<std::string>& command) {
  Setting& s = Shared();
  for (auto _ : state) {
    if (!testsupport::RunQuiet(command, s.home.env())) {
      state.SkipWithError("the command failed");
      return;
    }
  }
  state.counters["max_rss_kib"] = PeakKiB(command);
}

void BM_ProgramDescribe(benchmark::State& state) {
  Run(state, {Program(), "cirra", "clusters", "describe", "cluster-0", "-o", "json"});
}

void BM_CurlDigestDescribe(benchmark::State& state) {
  Run(state, CurlDigest(kClusters + "/cluster-0"));
}

void BM_ProgramListJSON(benchmark::State& state) {
  Run(state, {Program(), "cirra", "clusters", "list", "-o", "json"});
}

void BM_CurlDigestListIntoJq(benchmark::State& state) {
  std::string pipeline;
  for (const auto& word : CurlDigest(kClusters)) pipeline += "'" + word + "' ";
  Run(state, {"/bin/sh", "-c", pipeline + "| jq ."});
}

// Both describes in one loop, alternating, so a busy machine slows both alike:
// the counters give each one's mean wall time, processor time (user and
// system) and minor page faults, and the ratios of the program's wall and
// processor time over curl's (at most 1 is the goal). Pinned to one processor
// (taskset -c N), the runs vary less.
double Millis(const timespec& from, const timespec& to) {
  return (to.tv_sec - from.tv_sec) * 1e3 + (to.tv_nsec - from.tv_nsec) / 1e6;
}

double Millis(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

struct Tally {
  double millis = 0;
  double cpu_millis = 0;
  double faults = 0;

  bool Add(const std::vector<std::string>& command) {
    timespec from{}, to{};
    rusage usage{};
    clock_gettime(CLOCK_MONOTONIC, &from);
    const bool ran = testsupport::RunQuiet(command, Shared().home.env(), &usage);
    clock_gettime(CLOCK_MONOTONIC, &to);
    millis += Millis(from, to);
    cpu_millis += Millis(usage.ru_utime) + Millis(usage.ru_stime);
    faults += static_cast<double>(usage.ru_minflt);
    return ran;
  }
};

void BM_DescribeBesideCurl(benchmark::State& state) {
  const std::vector<std::string> program{Program(), "cirra", "clusters", "describe", "cluster-0", "-o", "json"};
  const std::vector<std::string> curl = CurlDigest(kClusters + "/cluster-0");
  Tally mine, theirs;
  for (auto _ : state) {
    if (!mine.Add(program) || !theirs.Add(curl)) {
      state.SkipWithError("a command failed");
      return;
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["program_ms"] = mine.millis / runs;
  state.counters["curl_ms"] = theirs.millis / runs;
  state.counters["ratio"] = mine.millis / theirs.millis;
  state.counters["program_cpu_ms"] = mine.cpu_millis / runs;
  state.counters["curl_cpu_ms"] = theirs.cpu_millis / runs;
  state.counters["cpu_ratio"] = mine.cpu_millis / theirs.cpu_millis;
  state.counters["program_minflt"] = mine.faults / runs;
  state.counters["curl_minflt"] = theirs.faults / runs;
}

BENCHMARK(BM_DescribeBesideCurl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ProgramDescribe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlDigestDescribe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProgramListJSON)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlDigestListIntoJq)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
