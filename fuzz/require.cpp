#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

namespace tessocli::fuzz {
namespace {
std::string_view noted_input;
}

void NoteInput(std::string_view input) { noted_input = input; }

void Require(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %.*s\n", static_cast<int>(property.size()), property.data());
  if (!noted_input.empty()) {
    std::fprintf(stderr, "fuzz: input:");
    for (unsigned char c : noted_input) std::fprintf(stderr, " %02x", c);
    std::fprintf(stderr, "\n");
  }
  std::abort();
}

Halves SplitLine(std::string_view input) {
  auto end = input.find('\n');
  if (end == std::string_view::npos) return {input, {}};
  return {input.substr(0, end), input.substr(end + 1)};
}

}  // namespace tessocli::fuzz
