/*
 * Checks that Print writes indented JSON in the record's field order and escapes markup and
 * control characters. It also checks that an unencodable number writes nothing, that long output
 * reaches the stream in bounded pieces and that a failing stream is an error.
 */
#include "internal/jsonwriter/jsonwriter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/wire/json.h"
#include "internal/wire/record_table.h"

namespace tessocli::jsonwriter {

// Sample's unset comment is written as null, while its empty sizes list is left out in the
// control-character test.
TESSOCLI_WIRE_RECORD(Sample,
    (std::string, ID, Key("id"))
    (std::string, Name)
    (double, Size)
    (std::vector<double>, Sizes)
    (std::optional<std::string>, Comment, Send));
TESSOCLI_WIRE_DEFINE(Sample);

namespace {

TEST(JSONWriter, PrintsIndentedRecordInFieldOrder) {
  Sample sample{"5f1b", "a<b>&c", 2.5, {2, 2.5, 12000000}, std::nullopt};
  std::ostringstream out;
  ASSERT_TRUE(Print(out, wire::RefOf(sample)));
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"id\": \"5f1b\",\n"
            "  \"name\": \"a\\u003cb\\u003e\\u0026c\",\n"
            "  \"size\": 2.5,\n"
            "  \"sizes\": [\n"
            "    2,\n"
            "    2.5,\n"
            "    12000000\n"
            "  ],\n"
            "  \"comment\": null\n"
            "}\n");
}

// A C1 control (U+009B alone starts a terminal sequence) is escaped like a
// C0 one; the character after the range is not.
TEST(JSONWriter, ControlCharactersAreEscaped) {
  // ESC, U+009B and U+0085 are escaped, while U+00A0 is written as it is.
  Sample sample{"\x1b[2J", "6.0\u009b1m\u0085\u00a0", 0, {}, std::nullopt};
  std::ostringstream out;
  ASSERT_TRUE(Print(out, wire::RefOf(sample)));
  EXPECT_EQ(out.str(),
            "{\n  \"id\": \"\\u001b[2J\",\n  \"name\": \"6.0\\u009b1m\\u0085\u00a0\",\n  \"comment\": null\n}\n");
}

TEST(JSONWriter, AbsentValueIsNull) {
  std::ostringstream out;
  ASSERT_TRUE(Print(out, wire::RefOf(static_cast<const Sample*>(nullptr))));
  EXPECT_EQ(out.str(), "null\n");
}

TEST(JSONWriter, EncodingErrorWritesNothing) {
  // The bad number comes first, or after more text than is ever held at once.
  const Sample samples[] = {{"x", "y", std::nan(""), {}, std::nullopt},
                            {"x", std::string(1 << 20, 'y'), 1, {1, 2, INFINITY}, std::nullopt}};
  for (const Sample& sample : samples) {
    std::ostringstream out;
    EXPECT_FALSE(Print(out, wire::RefOf(sample)));
    EXPECT_EQ(out.str(), "");
  }
}

// Keeps what is written and the largest piece handed over at once.
class PieceCounter : public std::stringbuf {
 public:
  // Size of the largest single xsputn call seen.
  std::streamsize largest = 0;

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    largest = std::max(largest, n);
    return std::stringbuf::xsputn(s, n);
  }
};

TEST(JSONWriter, LongOutputIsNeverHeldWhole) {
  // 3 MiB of '<', each escaped to six characters, plus 200,000 numbers gives output far larger
  // than the 128 KiB piece bound.
  Sample sample{"x", std::string(3 << 20, '<'), 1, std::vector<double>(200000, 2.5), "z"};
  PieceCounter pieces;
  std::ostream out(&pieces);
  ASSERT_TRUE(Print(out, wire::RefOf(sample)));
  // The streamed output must equal the whole encoding exactly.
  EXPECT_EQ(pieces.str(), *wire::EncodeOutput(wire::RefOf(sample)));
  EXPECT_LE(pieces.largest, 128 * 1024);
}

TEST(JSONWriter, WriteFailureIsAnError) {
  Sample sample{"x", "y", 1, {}, std::nullopt};
  std::ostringstream out;
  // With badbit already set, the write fails and Print must report it.
  out.setstate(std::ios::badbit);
  EXPECT_FALSE(Print(out, wire::RefOf(sample)));
}

}  // namespace
}  // namespace tessocli::jsonwriter
