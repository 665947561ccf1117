// One authenticated GET against a loopback server: through our transport
// stack, and through the curl command line with --digest for comparison. The
// curl figure includes starting the process, as a script calling it would.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "digest/transport.h"
#include "internal/http/client.h"
#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"

namespace {

using namespace tessocli;

// The fake service's base URL, without the closing "/".
void Server(std::string* base) {
  static clitest::FakeService server;
  static const std::string url = [] {
    server.Answer({200, "{}"});
    std::string url = server.BaseURL();
    url.pop_back();
    return url;
  }();
  *base = url;
}

void BM_TransportDigestGet(benchmark::State& state) {
  std::string base;
  Server(&base);
  digest::Transport transport;
  transport.Username = clitest::FakeService::kPublicKey;
  transport.Password = clitest::FakeService::kPrivateKey;
  transport.Transport = std::make_shared<http::CurlTransport>(http::TransportSettings{});
  auto client = transport.Client().value();
  for (auto _ : state) {
    http::Request request;
    request.url = base + "/api/groups/5e2211c17a3e5a48f5497de3/clusters?pageNum=1";
    auto response = client->Do(request);
    if (!response || response->status_code != 200) {
      state.SkipWithError("request failed");
      break;
    }
    http::DrainAndClose(*response);
  }
}
BENCHMARK(BM_TransportDigestGet)->Unit(benchmark::kMicrosecond);

void BM_CurlCommandDigestGet(benchmark::State& state) {
  std::string base;
  Server(&base);
  // curl's own time_total (both exchanges, without process start) is kept as a counter.
  std::string command = "curl -sf --digest -u " + std::string(clitest::FakeService::kPublicKey) + ":" +
                        clitest::FakeService::kPrivateKey + " -o /dev/null -w '%{time_total}' '" + base +
                        "/api/groups/5e2211c17a3e5a48f5497de3/clusters?pageNum=1'";
  double inside_curl = 0;
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    double seconds = 0;
    bool ok = pipe != nullptr && std::fscanf(pipe, "%lf", &seconds) == 1;
    if (pipe == nullptr || pclose(pipe) != 0 || !ok) {
      state.SkipWithError("curl --digest failed");
      break;
    }
    inside_curl += seconds;
  }
  state.counters["curl_time_total_us"] =
      benchmark::Counter(inside_curl * 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CurlCommandDigestGet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
