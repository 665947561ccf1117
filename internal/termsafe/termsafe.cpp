#include "internal/termsafe/termsafe.h"

#include <algorithm>

#include <fmt/format.h>

#include "internal/utf8/utf8.h"

namespace tessocli::termsafe {
namespace {

// 0x20 to 0x7E plus newline and tab; DEL, the other C0 bytes and every byte from 0x80 up return
// false, so any non-ASCII text takes the decoding path.
bool IsKeptASCII(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t'; }

bool IsC1(char32_t r) { return r >= 0x80 && r <= 0x9F; }

bool NothingToEscape(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return IsKeptASCII(static_cast<unsigned char>(c)); });
}

}  // namespace

void EscapeControlsFrom(std::string& text, std::size_t from) {
  const std::string_view tail = std::string_view(text).substr(from);
  if (NothingToEscape(tail)) return;
  std::string escaped = EscapeControls(tail);
  text.replace(from, std::string::npos, escaped);
}

std::string EscapeControls(std::string_view text) {
  // Most text has nothing to escape: hand it back without decoding.
  if (NothingToEscape(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (IsKeptASCII(byte)) {
        out += text[i];
      } else {
        fmt::format_to(std::back_inserter(out), "\\x{:02x}", byte);
      }
      ++i;
      continue;
    }
    auto rune = utf8::Decode(text, i);
    if (!rune) {
      // Only the lead byte of an invalid sequence is escaped and i moves on by one, so its
      // following bytes are examined again: a cut "\xe2\x82" gives \xe2\x82.
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", byte);
      ++i;
    } else if (IsC1(rune->code_point)) {
      fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(rune->code_point));
      i += rune->size;
    } else {
      out.append(text.substr(i, rune->size));
      i += rune->size;
    }
  }
  return out;
}

}  // namespace tessocli::termsafe
