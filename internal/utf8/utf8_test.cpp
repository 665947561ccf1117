/*
 * Tests that Decode accepts well-formed sequences and rejects malformed ones, and that DecodeRune
 * and IsValid agree with it on each case. It also checks that AppendRune round-trips through
 * Decode and replaces values it cannot encode.
 */
#include "internal/utf8/utf8.h"

#include <gtest/gtest.h>

namespace tessocli::utf8 {
namespace {

TEST(Utf8, DecodeAcceptsOnlyWellFormedSequences) {
  struct Case {
    std::string_view text;
    // size is only compared when rune is set.
    std::optional<char32_t> rune;  // nullopt: rejected
    std::size_t size = 0;
  };
  const Case cases[] = {
      {"a", U'a', 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"", std::nullopt},                  // past the end
      {"\x80", std::nullopt},              // stray continuation byte
      {"\xC0\xAF", std::nullopt},          // overlong
      {"\xE0\x80\xAF", std::nullopt},      // overlong
      {"\xED\xA0\x80", std::nullopt},      // surrogate
      {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
      {"\xE2\x82", std::nullopt},          // truncated
      {"\xE2\x28\xA1", std::nullopt},      // bad continuation byte
      {"\xF8\x88\x80\x80", std::nullopt},  // five-byte lead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    auto decoded = Decode(c.text, 0);
    // Surrounding each case with "a" and "b" tests IsValid on a sequence in the middle of a text.
    // The empty case becomes "ab", which is valid.
    EXPECT_EQ(IsValid("a" + std::string(c.text) + "b"), c.rune.has_value() || c.text.empty());
    if (!c.rune) {
      EXPECT_FALSE(decoded);
      if (!c.text.empty()) {
        EXPECT_EQ(DecodeRune(c.text, 0), std::make_pair(kReplacement, std::size_t{1}));
      }
      continue;
    }
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->code_point, *c.rune);
    EXPECT_EQ(decoded->size, c.size);
    EXPECT_EQ(DecodeRune(c.text, 0), std::make_pair(*c.rune, c.size));
  }
}

TEST(Utf8, AppendRuneRoundTripsAndReplacesInvalidValues) {
  // Each value sits on an encoding boundary: 0x7FF is the last two-byte value, 0xFFFF the last
  // three-byte, 0x10000 the first four-byte, and 0x10FFFF the maximum.
  for (char32_t r : {U'a', char32_t{0x7FF}, char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string text;
    AppendRune(text, r);
    auto decoded = Decode(text, 0);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->code_point, r);
    // The decoded size must equal the whole output, which shows AppendRune wrote no extra bytes.
    EXPECT_EQ(decoded->size, text.size());
  }
  for (char32_t r : {char32_t{0xD800}, char32_t{0x110000}}) {
    std::string text;
    AppendRune(text, r);
    // Both the surrogate and the out-of-range value come out as the three-byte encoding of
    // kReplacement.
    EXPECT_EQ(text, "\xEF\xBF\xBD");
  }
}

TEST(Utf8, RuneCountCountsEachInvalidByteOnce) {
  EXPECT_EQ(RuneCount(""), 0u);
  EXPECT_EQ(RuneCount("h\xC3\xA9llo"), 5u);
  // The truncated lead counts as one rune, the stray 0x82 as another, and "x" as the third.
  EXPECT_EQ(RuneCount("\xE2\x82x"), 3u);
}

}  // namespace
}  // namespace tessocli::utf8
