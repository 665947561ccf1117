#pragma once
// Small UTF-8 helpers: widths are counted in characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tessocli::texttemplate::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The rune at text[i] and its length; an invalid byte is {kReplacement, 1}.
std::pair<char32_t, std::size_t> DecodeRune(std::string_view text, std::size_t i);
std::size_t RuneCount(std::string_view text);
// Appends r in UTF-8; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendRune(std::string& out, char32_t r);

}  // namespace tessocli::texttemplate::utf8
