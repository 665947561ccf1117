#pragma once
// Random texts from the operating system's cryptographic random source, such
// as the generated password of a new database user.

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "internal/errors/error.h"

namespace tessocli::randgen {

// Fills the buffer with random bytes or fails.
using ByteSource = std::function<Status(std::span<unsigned char>)>;

// The operating system's cryptographic source.
const ByteSource& SystemSource();

// n printable characters, "A" (65) to "~" (126): each a uniform draw from 0 to
// 126, drawn again while below 65.
Result<std::string> GenerateRandomASCIIString(std::size_t n,
                                              const ByteSource& source = SystemSource());

// n printable characters ("A" to "~") encoded in standard base64, of which the
// first n characters are kept: n characters of the base64 alphabet, never "=".
Result<std::string> GenerateRandomBase64String(std::size_t n,
                                               const ByteSource& source = SystemSource());

}  // namespace tessocli::randgen
