#include "internal/randgen/randgen.h"

#include <set>

#include <gtest/gtest.h>

namespace tessocli::randgen {
namespace {

TEST(RandgenTest, LengthAndAlphabet) {
  const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::set<std::string> seen;
  for (std::size_t n : {0u, 1u, 2u, 3u, 12u, 100u}) {
    auto s = GenerateRandomBase64String(n);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->size(), n);
    EXPECT_EQ(s->find_first_not_of(alphabet), std::string::npos) << *s;
    seen.insert(*s);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(RandgenTest, EncodesPrintableDrawsAndSkipsOthers) {
  // Bytes 0x41 ('A') and 0xC2 (low bits 0x42, 'B') are kept; 0x7f (127) and
  // 0x20 (32) are dropped. "AB" in base64 is "QUI=", cut to 2 characters.
  auto source = [](std::span<unsigned char> buf) -> Status {
    const unsigned char pattern[] = {0x7f, 0x20, 0x41, 0xc2};
    for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = pattern[i % 4];
    return Ok();
  };
  EXPECT_EQ(GenerateRandomASCIIString(3, source).value(), "ABA");
  EXPECT_EQ(GenerateRandomBase64String(2, source).value(), "QU");
  EXPECT_EQ(GenerateRandomBase64String(4, source).value(), "QUJB");
}

TEST(RandgenTest, SourceErrorIsReturned) {
  const Error broken("entropy gone");
  auto s = GenerateRandomBase64String(12, [&](std::span<unsigned char>) -> Status {
    return Fail(broken);
  });
  ASSERT_FALSE(s.has_value());
  EXPECT_TRUE(s.error().Is(broken));
}

}  // namespace
}  // namespace tessocli::randgen
