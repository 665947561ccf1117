#include "internal/wire/yaml.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/wire/json.h"
#include "internal/testrecords/test_records.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire::testing {
using namespace testrecords;
namespace {

TEST(Yaml, EachFieldByItsYamlKeyJsonKeyOrLowerCaseName) {
  struct Case {
    const char* text;
    Described want;
  };
  const Case cases[] = {
      {"replicaSetName: rs0\nmembers: 3\n", {"rs0", 3}},
      {"replicasetname: rs0\n", {"rs0", 0}},  // the lower-case name of a field with a YAML key
      {"Members: 3\nREPLICASETNAME: rs0\n", {}},  // other spellings name nothing
      // The closest spelling wins wherever it stands: YAML key, JSON key, lower-case name.
      {"replicasetname: low\nreplicaSetName: rs0\n", {"rs0", 0}},
      {"replicaSetName: rs0\nreplicasetname: low\n", {"rs0", 0}},
      {"oplogsizemb: low\noplogSize: json\n", {"", 0, "json"}},
      {"oplogSize: json\noplogsizemb: low\noplog_size: yaml\n", {"", 0, "yaml"}},
      {"oplogsizemb: low\n", {"", 0, "low"}},
  };
  for (const Case& c : cases) {
    Described described;
    ASSERT_TRUE(DecodeYAML(c.text, described)) << c.text;
    EXPECT_EQ(described, c.want) << c.text;
  }
}

TEST(Yaml, JsonKeysTooButTheYamlKeyWinsWhenBothStand) {
  struct Case {
    const char* text;
    std::int64_t page;
  };
  const Case cases[] = {{"pageNum: 5\n", 5}, {"pageNum: 5\npagenum: 4\n", 4}, {"pagenum: 4\npageNum: 5\n", 4}};
  for (const Case& c : cases) {
    Outer outer;
    ASSERT_TRUE(DecodeYAML(c.text, outer)) << c.text;
    EXPECT_EQ(outer.Paging.PageNum, c.page) << c.text;
  }
}

TEST(Yaml, EmbeddedRecordsNullsAndUntypedValues) {
  Outer outer;
  outer.Measures = Measures{"g", {1}};
  ASSERT_TRUE(DecodeYAML("name: n\npagenum: 4\npoints: ~\n", outer));
  EXPECT_EQ(outer.Name, "n");
  EXPECT_EQ(outer.Paging.PageNum, 4);
  EXPECT_FALSE(outer.Measures->Points.Present());

  Numbers numbers;
  ASSERT_TRUE(DecodeYAML("free:\n  b: \"12\"\n  a: [12, 1.5, true, x, ~, 9007199254740993]\n", numbers));
  auto body = EncodeBody(RefOf(numbers));
  EXPECT_EQ(body.value_or(""),
            R"({"ratio":0,"small":0,"value":0,"free":{"a":[12,1.5,true,"x",null,9007199254740993],"b":"12"}})"
            "\n");
}

TEST(Yaml, ErrorsLikeTheJsonDecoder) {
  Numbers numbers;
  auto status = DecodeYAML("small: many\nvalue: 2\n", numbers);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(),
            "yaml: line 1: cannot decode scalar many into field Numbers.small of type int32");
  EXPECT_EQ(numbers.Value, 2);

  EXPECT_FALSE(DecodeYAML("a: [1, 2\n", numbers));
  EXPECT_TRUE(DecodeYAML("", numbers));
}

TEST(Yaml, KeptUnknownKeys) {
  Document document;
  ASSERT_TRUE(DecodeYAML("version: 0\nzeta: {b: 1, a: x}\nalpha: [1]\n", document));
  EXPECT_EQ(EncodeBody(RefOf(document)).value_or(""),
            R"({"version":0,"zeta":{"b":1,"a":"x"},"alpha":[1]})"
            "\n");

  // Fields given as null go on as null, as from a JSON file.
  Document nulls;
  ASSERT_TRUE(DecodeYAML("version: null\ntags: ~\nenabled:\n", nulls));
  EXPECT_EQ(EncodeBody(RefOf(nulls)).value_or(""), R"({"version":null,"tags":null,"enabled":null})" "\n");
}

// Nine levels of ten aliases each name 10^9 values in under a kilobyte.
std::string AliasBomb(const std::string& indent) {
  std::string text = indent + "l0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int level = 1; level <= 9; ++level) {
    const std::string previous = "*l" + std::to_string(level - 1);
    text += indent + "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [";
    for (int i = 0; i < 10; ++i) text += (i > 0 ? ", " : "") + previous;
    text += "]\n";
  }
  return text + indent + "all: *l9\n";
}

TEST(Yaml, AliasExpansionIsBounded) {
  Numbers numbers;  // untyped value
  auto status = DecodeYAML("free:\n" + AliasBomb("  "), numbers);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "yaml: document contains excessive aliasing");

  Document document;  // kept unknown keys
  EXPECT_FALSE(DecodeYAML(AliasBomb(""), document));

  // A value named a few times over is read in full.
  ASSERT_TRUE(DecodeYAML("free:\n  a: &a {n: [1, 2]}\n  b: *a\n  c: [*a, *a]\n", numbers));
  EXPECT_EQ(EncodeBody(RefOf(numbers)).value_or(""),
            R"({"ratio":0,"small":0,"value":0,"free":{"a":{"n":[1,2]},"b":{"n":[1,2]},"c":[{"n":[1,2]},{"n":[1,2]}]}})"
            "\n");
}

// An alias to its own ancestor nests without end; like any untyped value
// deeper than the bound (aliases can stack nested values), it stops the
// reading with an error. So does a text nested deeper than the parser takes.
TEST(Yaml, UntypedValuesNestAtMostTheBound) {
  const std::string message = "yaml: document nested too deeply";
  // A value of outer + inner levels: an alias to one of inner levels within outer levels.
  auto stacked = [](const std::string& key, int outer, int inner) {
    return "a: &a " + std::string(inner, '[') + std::string(inner, ']') + "\n" + key + ": " +
           std::string(outer, '[') + "*a" + std::string(outer, ']') + "\n";
  };
  const int half = kMaxDepth / 2;
  // Kept unknown keys, then an untyped field.
  const std::string kept[] = {"&a\nversion: 1\nself: *a\n", stacked("zeta", half + 1, half)};
  const std::string untyped[] = {"&a\nfree: *a\n", stacked("free", half + 1, half)};
  for (const std::string& text : kept) {
    Document document;
    auto status = DecodeYAML(text, document);
    ASSERT_FALSE(status) << text;
    EXPECT_EQ(status.error().Message(), message) << text;
  }
  for (const std::string& text : untyped) {
    Numbers numbers;
    auto status = DecodeYAML(text, numbers);
    ASSERT_FALSE(status) << text;
    EXPECT_EQ(status.error().Message(), message) << text;
  }
  Document document;
  ASSERT_TRUE(DecodeYAML(stacked("zeta", half, half), document));
  const std::string deepest = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
  EXPECT_EQ(EncodeBody(RefOf(document)).value_or(""), R"({"a":)" + deepest.substr(half, kMaxDepth) +
                                                          R"(,"zeta":)" + deepest + "}\n");

  auto status = DecodeYAML("zeta: " + deepest + "\n", document);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "yaml: line 1: document nested too deeply");
}

// An integer beyond 64 bits keeps its digits, as JSON writes them.
TEST(Yaml, UntypedIntegersBeyond64BitsKeepTheirDigits) {
  Document document;
  ASSERT_TRUE(DecodeYAML(
      "zHuge: 123456789012345678901234567890\nneg: [-00018446744073709551616, +18446744073709551616]\n", document));
  EXPECT_EQ(EncodeBody(RefOf(document)).value_or(""),
            R"({"zHuge":123456789012345678901234567890,"neg":[-18446744073709551616,18446744073709551616]})"
            "\n");
}

}  // namespace
}  // namespace tessocli::wire::testing
