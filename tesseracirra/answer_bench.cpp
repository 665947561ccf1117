// Memory and time of receiving a page of 10,000 clusters from a loopback
// server through the client's Do, against reading the whole body first and
// decoding it after (the road before answers were decoded as they arrive).
//
// The heap is counted on the benchmark's thread only, so the server's copy of
// the page is left out: peak_heap is the most the receiving side held at once
// (the decoded page included), peak_per_page_byte that figure over the size of
// the page's text, page_heap what the decoded page itself holds.

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "internal/http/client.h"
#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"
#include "internal/testrecords/bench_cluster_page.h"
#include "tesseracirra/client.h"

namespace {

thread_local bool counted = false;
std::int64_t live_bytes = 0;
std::int64_t peak_bytes = 0;

void* Allocate(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  if (counted) {
    live_bytes += static_cast<std::int64_t>(malloc_usable_size(p));
    peak_bytes = std::max(peak_bytes, live_bytes);
  }
  return p;
}

void Release(void* p) {
  if (p != nullptr && counted) live_bytes -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace tessocli;

struct HeapUse {
  std::int64_t peak = 0;  // the most held at once while receiving
  std::int64_t page = 0;  // held by the decoded page alone
};

// The heap this thread uses while receive runs, above what it held before;
// receive returns the decoded page, which is weighed before it goes.
template <class Receive>
HeapUse Measure(Receive receive) {
  live_bytes = 0;
  peak_bytes = 0;
  counted = true;
  HeapUse use;
  {
    auto page = receive();
    use.page = live_bytes;
    if (!page || page->Results.size() != 10000) use.page = -1;
  }
  counted = false;
  use.peak = peak_bytes;
  return use;
}

struct PageServer {
  clitest::FakeService fake{clitest::kNoAuth};
  std::string base;  // without the closing "/"
  PageServer() {
    testrecords::ClusterPageText();  // made before any heap is counted
    fake.On("GET", "/api/clusters", {200, testrecords::ClusterPageText()});
    base = fake.BaseURL();
    base.pop_back();
  }
};

PageServer& Server() {
  static PageServer server;
  return server;
}

template <class Receive>
void Run(benchmark::State& state, Receive receive) {
  HeapUse most;
  for (auto _ : state) {
    HeapUse use = Measure(receive);
    if (use.page < 0) {
      state.SkipWithError("the page did not decode");
      return;
    }
    most.peak = std::max(most.peak, use.peak);
    most.page = std::max(most.page, use.page);
  }
  const auto text = static_cast<double>(testrecords::ClusterPageText().size());
  state.counters["text_bytes"] = text;
  state.counters["page_heap"] = static_cast<double>(most.page);
  state.counters["peak_heap"] = static_cast<double>(most.peak);
  state.counters["peak_per_text_byte"] = static_cast<double>(most.peak) / text;
}

using Page = Result<tesseracirra::clustersResponse>;

void BM_DoDecodesAsItArrives(benchmark::State& state) {
  auto& server = Server();
  auto http_client = std::make_shared<http::Client>(std::make_shared<http::CurlTransport>(http::TransportSettings{}));
  auto client = tesseracirra::New(http_client, {tesseracirra::SetBaseURL(server.base + "/")}).value();
  Context ctx = Context::Background();
  Run(state, [&]() -> Page {
    auto request = client->NewRequest(ctx, "GET", "api/clusters");
    return tesseracirra::DoInto<tesseracirra::clustersResponse>(*client, ctx, *request, nullptr);
  });
}
BENCHMARK(BM_DoDecodesAsItArrives)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadWholeThenDecode(benchmark::State& state) {
  auto& server = Server();
  http::Client client(std::make_shared<http::CurlTransport>(http::TransportSettings{}));
  Run(state, [&]() -> Page {
    http::Request request;
    request.url = server.base + "/api/clusters";
    auto answer = client.Do(request);
    if (!answer) return Fail(answer.error());
    auto text = http::ReadAll(*answer->body);
    if (!text) return Fail(text.error());
    tesseracirra::clustersResponse page;
    if (auto decoded = wire::Decode(*text, page); !decoded) return Fail(decoded.error());
    return page;
  });
}
BENCHMARK(BM_ReadWholeThenDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
