// Edge coverage for the fuzzer from GCC's -fsanitize-coverage=trace-pc: GCC
// calls __sanitizer_cov_trace_pc at every basic block, which the fuzzing
// engine does not count itself. Each call counts the edge from the previous
// block in a counter array that the engine reads as extra counters. GCC's
// floating-point comparison hooks have no use here and are left empty.

#include <cstddef>
#include <cstdint>

namespace {
constexpr std::uintptr_t kEdgeMask = (std::uintptr_t{1} << 16) - 1;
}

extern "C" {

__attribute__((section("__libfuzzer_extra_counters"), used)) std::uint8_t tessocli_fuzz_edges[kEdgeMask + 1];

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  static thread_local std::uintptr_t previous = 0;
  auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  block = ((block ^ (block >> 15)) * 0x9E3779B97F4A7C15ull) >> 48;
  ++tessocli_fuzz_edges[(block ^ previous) & kEdgeMask];
  previous = block >> 1;
}

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"
