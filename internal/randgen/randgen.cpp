/*
 * Produces random printable text from a byte source, which defaults to the kernel's getrandom.
 * GenerateRandomASCIIString keeps the bytes whose low seven bits fall in 65..126.
 * GenerateRandomBase64String encodes that text in base64 and cuts the result back to n characters.
 */
#include "internal/randgen/randgen.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/random.h>

namespace tessocli::randgen {
namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// getrandom can return fewer bytes than asked for, so the loop continues until the span is full;
// EINTR is retried and any other error fails.
Status ReadSystemRandom(std::span<unsigned char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    ssize_t got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Fail(Errorf("reading random bytes: {}", std::strerror(errno)));
    }
    filled += static_cast<std::size_t>(got);
  }
  return Ok();
}

// Encodes three bytes at a time. For example, "AB" gives chunk 0x414200, whose six-bit groups 16,
// 20 and 8 map to "QUI", and the missing third byte adds "=".
std::string Base64(std::string_view data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const std::size_t left = data.size() - i;
    std::uint32_t chunk = static_cast<unsigned char>(data[i]) << 16;
    if (left > 1) chunk |= static_cast<unsigned char>(data[i + 1]) << 8;
    if (left > 2) chunk |= static_cast<unsigned char>(data[i + 2]);
    out += kBase64Alphabet[(chunk >> 18) & 63];
    out += kBase64Alphabet[(chunk >> 12) & 63];
    out += left > 1 ? kBase64Alphabet[(chunk >> 6) & 63] : '=';
    out += left > 2 ? kBase64Alphabet[chunk & 63] : '=';
  }
  return out;
}

}  // namespace

// Each draw is uniform over 0..126 (the low seven bits of a byte, 127
// rejected); draws below 65 are dropped.
Result<std::string> GenerateRandomASCIIString(std::size_t n, const ByteSource& source) {
  std::string out;
  out.reserve(n);
  std::array<unsigned char, 64> buffer{};
  // Each round fills all 64 bytes, and kept draws beyond n are discarded. With the repeating bytes
  // 0x7f, 0x20, 0x41, 0xc2, the first two are dropped and the others give "A" and "B", so n=3
  // yields "ABA".
  while (out.size() < n) {
    if (auto st = source(buffer); !st) return Fail(st.error());
    for (unsigned char byte : buffer) {
      const int draw = byte & 0x7f;
      if (draw >= 65 && draw <= 126 && out.size() < n) out += static_cast<char>(draw);
    }
  }
  return out;
}

const ByteSource& SystemSource() {
  // A function-local static object, so the default argument in the header refers to an object that
  // stays alive.
  static const ByteSource source = ReadSystemRandom;
  return source;
}

Result<std::string> GenerateRandomBase64String(std::size_t n, const ByteSource& source) {
  auto text = GenerateRandomASCIIString(n, source);
  if (!text) return Fail(text.error());
  // The base64 text is always at least n characters long, and padding appears only beyond the nth.
  // For example, n=2 gives "AB", encoded as "QUI=", which is cut to "QU".
  return Base64(*text).substr(0, n);
}

}  // namespace tessocli::randgen
