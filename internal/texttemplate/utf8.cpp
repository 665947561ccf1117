/*
 * Reads and writes single UTF-8 code points for the template engine. DecodeRune reads one sequence
 * at a position, RuneCount walks a whole text with it, and AppendRune writes a code point back as
 * bytes. Malformed input never stalls a walk, because each bad byte decodes as U+FFFD with a
 * length of one.
 */
#include "internal/texttemplate/utf8.h"

namespace tessocli::texttemplate::utf8 {

// i must be below text.size(), because the byte lambda indexes text unchecked.
std::pair<char32_t, std::size_t> DecodeRune(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  char32_t rune = 0;
  char32_t minimum = 0;
  // The high bits of the lead byte fix the length and the payload bits it carries. minimum is the
  // smallest value that needs that length, so C0 AF builds 0x2F, which is below 0x80 and is
  // refused as overlong.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, rune = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, rune = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, rune = b0 & 0x07, minimum = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  // A sequence cut off by the end of text is refused before any continuation byte is read.
  if (i + length > text.size()) return {kReplacement, 1};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {kReplacement, 1};
    rune = (rune << 6) | (byte(i + k) & 0x3F);
  }
  if (rune < minimum || rune > 0x10FFFF || (rune >= 0xD800 && rune <= 0xDFFF)) {
    return {kReplacement, 1};
  }
  return {rune, length};
}

std::size_t RuneCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto c = static_cast<unsigned char>(text[i]);
    // ASCII skips the decode. Any other byte advances by the decoded length, which is 1 for a bad
    // byte, so "\xE2\x82x" counts as three runes.
    i += c < 0x80 ? 1 : DecodeRune(text, i).second;
  }
  return count;
}

void AppendRune(std::string& out, char32_t r) {
  if (r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) r = kReplacement;
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (r >> 12)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (r >> 18)));
    out.push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

}  // namespace tessocli::texttemplate::utf8
