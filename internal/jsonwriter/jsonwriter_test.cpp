#include "internal/jsonwriter/jsonwriter.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/wire/record_table.h"

namespace tessocli::jsonwriter {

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
  Sample sample{"x", "y", std::nan(""), {}, std::nullopt};
  std::ostringstream out;
  EXPECT_FALSE(Print(out, wire::RefOf(sample)));
  EXPECT_EQ(out.str(), "");
}

TEST(JSONWriter, WriteFailureIsAnError) {
  Sample sample{"x", "y", 1, {}, std::nullopt};
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_FALSE(Print(out, wire::RefOf(sample)));
}

}  // namespace
}  // namespace tessocli::jsonwriter
