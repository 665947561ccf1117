#pragma once
// UTF-8 decoding and encoding of single code points.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessocli::jsonpath {

struct DecodedRune {
  char32_t code_point;
  std::size_t size;  // bytes taken
};

// The code point that starts at text[pos]; nullopt for a truncated, overlong
// or otherwise malformed sequence, a surrogate or a value beyond U+10FFFF.
std::optional<DecodedRune> DecodeUtf8(std::string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace tessocli::jsonpath
