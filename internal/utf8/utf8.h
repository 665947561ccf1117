#pragma once
// UTF-8 decoding and encoding of single code points, shared by the quoting,
// template, JSON and path code so that all of them agree on what is valid.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tessocli::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct DecodedRune {
  char32_t code_point;
  std::size_t size;  // bytes taken
};

// The code point that starts at text[pos]; nullopt for a truncated, overlong
// or otherwise malformed sequence, a surrogate, a value beyond U+10FFFF or a
// position at or past the end.
std::optional<DecodedRune> Decode(std::string_view text, std::size_t pos);

// The rune at text[i] and its length; an invalid byte is {kReplacement, 1}.
std::pair<char32_t, std::size_t> DecodeRune(std::string_view text, std::size_t i);

// Whether the whole of text is well-formed UTF-8, as Decode sees it.
bool IsValid(std::string_view text);

// The number of runes in text, each invalid byte counting as one.
std::size_t RuneCount(std::string_view text);

// Appends r in UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendRune(std::string& out, char32_t r);

}  // namespace tessocli::utf8
