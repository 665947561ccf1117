// The entry point of one fuzzer binary: TESSOCLI_FUZZ_FUNCTION names the
// target function (a row of targets.h) that each input is handed to.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tessocli::fuzz::TESSOCLI_FUZZ_FUNCTION(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
