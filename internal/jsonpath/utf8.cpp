/*
 * Converts between UTF-8 bytes and code points one sequence at a time. Decoding validates
 * strictly, while encoding trusts its input.
 */
#include "internal/jsonpath/utf8.h"

namespace tessocli::jsonpath {

std::optional<DecodedRune> DecodeUtf8(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  // ASCII bytes stand for themselves.
  if (lead < 0x80) return DecodedRune{lead, 1};
  std::size_t size;
  char32_t cp;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    // The lead byte fixes the length and gives its payload bits. min is the smallest code point
    // that needs this length, so longer forms are rejected.
    size = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte of 0xF8 or above cannot start a sequence.
    return std::nullopt;
  }
  if (pos + size > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < size; ++i) {
    unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation adds six bits. For C3 A9: 0x03 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (next & 0x3F);
  }
  // C0 80 decodes to 0, below min 0x80, so it is rejected as overlong.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return DecodedRune{cp, size};
}

// Writes the shortest form. For 0xE9: 0xC0 | 0x03 = C3, then 0x80 | 0x29 = A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace tessocli::jsonpath
