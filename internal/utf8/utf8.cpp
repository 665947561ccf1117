/*
 * Decode is the one strict UTF-8 reader and reports any malformed input as nullopt. DecodeRune,
 * IsValid and RuneCount are built on it, and AppendRune is the matching encoder. DecodeRune is the
 * lenient form: it turns a failure into U+FFFD of one byte, so every caller's walk keeps
 * advancing.
 */
#include "internal/utf8/utf8.h"

namespace tessocli::utf8 {

std::optional<DecodedRune> Decode(std::string_view text, std::size_t pos) {
  // A position at or past the end yields nullopt rather than reading out of bounds.
  if (pos >= text.size()) return std::nullopt;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return DecodedRune{lead, 1};
  std::size_t size = 0;
  char32_t rune = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    size = 2, rune = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3, rune = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    size = 4, rune = lead & 0x07, minimum = 0x10000;
  } else {
    // A lone continuation byte (80–BF) and the leads F8–FF reach this branch.
    return std::nullopt;
  }
  if (pos + size > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < size; ++k) {
    if ((byte(pos + k) & 0xC0) != 0x80) return std::nullopt;
    rune = (rune << 6) | (byte(pos + k) & 0x3F);
  }
  // E0 80 AF builds 0x2F, which is below the three-byte minimum of 0x800, so it is refused as
  // overlong.
  if (rune < minimum || rune > 0x10FFFF || (rune >= 0xD800 && rune <= 0xDFFF)) return std::nullopt;
  return DecodedRune{rune, size};
}

std::pair<char32_t, std::size_t> DecodeRune(std::string_view text, std::size_t i) {
  auto rune = Decode(text, i);
  if (!rune) return {kReplacement, 1};
  return {rune->code_point, rune->size};
}

bool IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto rune = Decode(text, i);
    // The first malformed sequence settles the answer. An empty text never enters the loop and is
    // valid.
    if (!rune) return false;
    i += rune->size;
  }
  return true;
}

std::size_t RuneCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto c = static_cast<unsigned char>(text[i]);
    i += c < 0x80 ? 1 : DecodeRune(text, i).second;
  }
  return count;
}

void AppendRune(std::string& out, char32_t r) {
  // Values that cannot be encoded are replaced first, so the branches below only ever see
  // encodable code points.
  if (r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) r = kReplacement;
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    // r is below 0x10000 here, so r >> 12 fits the four payload bits. For example, 0x20AC gives
    // E2, then 0x82, then 0xAC.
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

}  // namespace tessocli::utf8
