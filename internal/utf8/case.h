#pragma once
// Letter case by Unicode's simple case mapping: one code point to one code
// point, so ß stays ß in upper case, and é becomes É. Every place that changes
// the case of a user's text or of a profile name uses these, so a name keeps
// the same form wherever it is cased. Bytes that are not valid UTF-8 are kept
// as they are.

#include <string>
#include <string_view>

namespace tessocli::utf8 {

char32_t ToUpper(char32_t r);
char32_t ToLower(char32_t r);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Whether a and b are the same text regardless of letter case: "ſuccess"
// matches "SUCCESS", "Kelvin" (with the Kelvin sign) matches "kelvin".
bool EqualFold(std::string_view a, std::string_view b);

// The text with every letter in one case of its own choosing: texts that
// EqualFold have the same FoldCase (a key to look them up by).
std::string FoldCase(std::string_view text);

}  // namespace tessocli::utf8
