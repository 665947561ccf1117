#include "internal/wire/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "internal/testrecords/test_records.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire::testing {
using namespace testrecords;
namespace {

std::string Body(Ref value) {
  auto body = EncodeBody(value);
  EXPECT_TRUE(body) << body.error().Message();
  return body.value_or("");
}

TEST(Embedding, KeysStandAtTheOuterLevelAndTheOuterFieldWins) {
  Outer outer;
  outer.Name = "outer";
  outer.Paging = {2, "inner"};
  outer.Secret = "s";
  EXPECT_EQ(Body(RefOf(outer)), "{\"name\":\"outer\",\"pageNum\":2}\n");

  outer.Measures = Measures{"PT1M", {}};
  EXPECT_EQ(Body(RefOf(outer)),
            "{\"name\":\"outer\",\"pageNum\":2,\"granularity\":\"PT1M\",\"points\":null}\n");
}

TEST(Embedding, ReadingAKeyOfAnOptionalEmbeddedRecordMakesItPresent) {
  Outer outer;
  ASSERT_TRUE(Decode(R"({"name":"n","pageNum":3,"secret":"x"})", outer));
  EXPECT_EQ(outer.Name, "n");
  EXPECT_EQ(outer.Paging.PageNum, 3);
  EXPECT_EQ(outer.Paging.Name, "");
  EXPECT_FALSE(outer.Measures.has_value());
  EXPECT_EQ(outer.Secret, "");

  ASSERT_TRUE(Decode(R"({"points":[1,2]})", outer));
  ASSERT_TRUE(outer.Measures.has_value());
  EXPECT_EQ(outer.Measures->Points, (List<std::int64_t>{1, 2}));
}

TEST(Extras, ADocumentReadAndWrittenBackLosesNothing) {
  const std::string text =
      R"({"version":0,"tags":[],"zeta":{"b":1,"a":[true,null]},"enabled":false,"alpha":"x"})";
  Document document;
  ASSERT_TRUE(Decode(text, document));
  EXPECT_EQ(document.Rest.UnknownKeys(), (std::vector<std::string>{"zeta", "alpha"}));
  EXPECT_EQ(Body(RefOf(document)),
            R"({"version":0,"tags":[],"enabled":false,"zeta":{"b":1,"a":[true,null]},"alpha":"x"})"
            "\n");

  Document fresh;  // nothing read: the usual omit rules
  EXPECT_EQ(Body(RefOf(fresh)), "{}\n");
}

TEST(Untyped, KeyOrderIsKeptOnlyWhereADocumentGoesBackAndIsNoPartOfTheValue) {
  const char* zyx = R"({"z":1,"y":{"b":2,"a":3}})";
  Numbers numbers;  // keeps nothing it does not model: written sorted
  ASSERT_TRUE(Decode(std::string(R"({"free":)") + zyx + "}", numbers));
  EXPECT_NE(Body(RefOf(numbers)).find(R"({"y":{"a":3,"b":2},"z":1})"), std::string::npos);
  EXPECT_EQ(numbers.Free, Any::Parse(R"({"y":{"a":3,"b":2},"z":1})"));
  EXPECT_NE(numbers.Free, Any::Parse(R"({"y":{"a":3,"b":3},"z":1})"));

  Map<Any> read, made;
  ASSERT_TRUE(Decode(zyx, read));
  made["y"] = Any::Parse(R"({"a":3,"b":2})");
  made["z"].Emplace() = 1;
  EXPECT_EQ(read, made);
  EXPECT_EQ(read.ReadOrder(), (std::vector<std::string>{"z", "y"}));

  // A key given twice keeps its first place and takes the last value.
  Document document;
  ASSERT_TRUE(Decode(R"({"zeta":{"b":1,"a":[{"y":1,"x":2,"y":3}],"b":4}})", document));
  EXPECT_EQ(Body(RefOf(document)), R"({"zeta":{"b":4,"a":[{"y":3,"x":2}]}})" "\n");
}

// An untyped array or object is held as the compact text read, and written
// from it exactly as from the tree it stands for, in every form of output.
TEST(Untyped, HeldAsTextAndWrittenAsItsTree) {
  auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += inner;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
  };
  std::string long_list = "[";  // printed in more than one 64 KiB piece
  for (int i = 0; i < 3000; ++i) long_list += i > 0 ? R"(,{"b":"<\u009b>","a":1.50})" : R"({"b":"<\u009b>","a":1.50})";
  long_list += "]";
  const std::string values[] = {
      R"({"z":{"y":1,"b":[true,false,null],"y":2},"a":"x","z":3,"":{},"Z":[]})",
      R"({"b\"k":1,"a\nk":2,"\u00e9":3,"é":4,"<&>":5,"\u0001":6,"ab":7,"a":8})",
      R"([9223372036854775807,-9223372036854775808,18446744073709551615,18446744073709551616,-9223372036854775809])",
      R"([123456789012345678901234567890,-0,0,1.0,1e2,1.5e-7,-2.5E+3,1e21,0.1,-0.0,1e-400])",
      R"(["q\"\\\n\t\u0001\/","\u009b<>&\u2028\u2029\ud83d\ude00","caf)" "\xc3\xa9\xc2\x9b" R"(",""])",
      R"({})", "[]", R"([{},[],{"a":[{}]}])",
      nested(kMaxDepth, "[", "", "]"),
      nested(16, R"({"b":1,"a":)", "0", "}"),  // written from the text
      nested(kMaxDepth, R"({"b":1,"a":)", "0", "}"),  // its deeper part from a tree built for the while
      long_list,
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value.substr(0, 80));
    const std::string text = R"({"free":)" + value + R"(,"kept":)" + value + "}";
    Numbers read;
    FreeDocument document;
    ASSERT_TRUE(Decode(text, read));
    ASSERT_TRUE(Decode(text, document));
    ASSERT_NE(read.Free.Text(), nullptr);

    const Numbers copy = read;
    EXPECT_EQ(copy.Free, read.Free);  // equal texts, compared unread
    ASSERT_NE(read.Free.Text(), nullptr);
    Numbers tree = copy;
    ASSERT_NE(tree.Free.Get(), nullptr);
    ASSERT_EQ(tree.Free.Text(), nullptr);
    EXPECT_EQ(tree.Free, copy.Free);
    FreeDocument document_tree = document;
    document_tree.Free.Get();

    auto written = [](auto& record) {
      std::ostringstream out;
      EXPECT_TRUE(WriteOutput(out, RefOf(record)));
      return std::vector<std::string>{EncodeBody(RefOf(record)).value_or("no body"),
                                      EncodeOutput(RefOf(record)).value_or("no output"), out.str()};
    };
    EXPECT_EQ(written(read), written(tree));
    EXPECT_EQ(written(document), written(document_tree));
    ASSERT_NE(read.Free.Text(), nullptr);

    // The tree is the one read as a kept unknown value.
    const nlohmann::ordered_json& kept = *document.Rest.Unknown("kept");
    EXPECT_EQ(document.Free.Get()->dump(), kept.dump());
    EXPECT_EQ(*document.Free.Get(), kept);
  }
}

// A document read and written back keeps what the record does not model as
// it came: a key that differs from a field's only in letter case (an exact
// key wins, wherever it stands), and null in a field that cannot hold it.
TEST(Extras, KeysDifferingInCaseAndNullsGoBackAsTheyCame) {
  struct Case {
    const char* text;
    std::int64_t version;
    const char* body;
  };
  const Case cases[] = {
      {R"({"version":1,"VERSION":2})", 1, R"({"version":1,"VERSION":2})"},
      {R"({"VERSION":2,"version":1})", 1, R"({"version":1,"VERSION":2})"},
      {R"({"Version":2,"zeta":0})", 2, R"({"version":2,"zeta":0})"},
      {R"({"TAGS":["x"],"zeta":{"a":1},"tags":["y"]})", 0, R"({"tags":["y"],"TAGS":["x"],"zeta":{"a":1}})"},
      {R"({"version":null,"tags":null,"enabled":null})", 0, R"({"version":null,"tags":null,"enabled":null})"},
      {R"({"Version":null})", 0, R"({"version":null})"},
  };
  for (const Case& c : cases) {
    Document document;
    ASSERT_TRUE(Decode(c.text, document)) << c.text;
    EXPECT_EQ(document.Version, c.version) << c.text;
    EXPECT_EQ(Body(RefOf(document)), std::string(c.body) + "\n");
  }

  // A null goes back only while nothing filled the field since.
  Document document;
  ASSERT_TRUE(Decode(R"({"version":null})", document));
  document.Version = 3;
  EXPECT_EQ(Body(RefOf(document)), R"({"version":3})" "\n");

  // So does a record held in place.
  Settings settings;
  ASSERT_TRUE(Decode(R"({"paging":null,"other":1})", settings));
  EXPECT_EQ(Body(RefOf(settings)), R"({"paging":null,"other":1})" "\n");
  settings.Paging.PageNum = 3;
  EXPECT_EQ(Body(RefOf(settings)), R"({"paging":{"pageNum":3},"other":1})" "\n");
}

// Records that keep nothing take the exact key too, and a key matched only
// without regard to case reads as the field's own would.
TEST(Decode, AnExactKeyWinsWhereverItStands) {
  struct Case {
    const char* text;
    double value;
    const char* message;  // empty: no error
  };
  const Case cases[] = {
      {R"({"value":1,"VALUE":2})", 1, ""},
      {R"({"VALUE":2,"value":1})", 1, ""},
      {R"({"VALUE":2,"Value":3})", 3, ""},
      {R"({"SMALL":"x","VALUE":2})", 2, "cannot decode JSON string into field Numbers.small of type int32"},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    auto status = Decode(c.text, numbers);
    EXPECT_EQ(status ? "" : status.error().Message(), c.message) << c.text;
    EXPECT_EQ(numbers.Value, c.value) << c.text;
  }
  Outer outer;
  ASSERT_TRUE(Decode(R"({"POINTS":[1,2],"Granularity":"g","pagenum":4})", outer));
  ASSERT_TRUE(outer.Measures.has_value());
  EXPECT_EQ(*outer.Measures, (Measures{"g", {1, 2}}));
  EXPECT_EQ(outer.Paging.PageNum, 4);
}

TEST(Decode, NullRules) {
  Document document;
  document.Version = 7;
  document.Tags = {"a"};
  document.Enabled = true;
  ASSERT_TRUE(Decode(R"({"version":null,"tags":null,"enabled":null})", document));
  EXPECT_EQ(document.Version, 7);
  EXPECT_FALSE(document.Tags.Present());
  EXPECT_FALSE(document.Enabled.has_value());
}

TEST(Numbers, ShortestRoundTripForms) {
  struct Case {
    float ratio;
    double value;
    const char* body;
  };
  const Case cases[] = {
      {0.1f, 0.1, R"({"ratio":0.1,"small":0,"value":0.1})"},
      {3.0f, 1e20, R"({"ratio":3,"small":0,"value":100000000000000000000})"},
      {1e-7f, 1e21, R"({"ratio":1e-7,"small":0,"value":1e+21})"},
      {16777216.0f, -2.5e-7, R"({"ratio":16777216,"small":0,"value":-2.5e-7})"},
      {0.3f, 123456789.125, R"({"ratio":0.3,"small":0,"value":123456789.125})"},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    numbers.Ratio = c.ratio;
    numbers.Value = c.value;
    EXPECT_EQ(Body(RefOf(numbers)), std::string(c.body) + "\n");
    Numbers back;
    ASSERT_TRUE(Decode(c.body, back));
    EXPECT_EQ(back.Ratio, c.ratio);
    EXPECT_EQ(back.Value, c.value);
  }
}

// A negative zero is written "-0", which is an integer token: read into a
// floating-point or untyped value (or kept unknown) it keeps its sign, so
// that what is written reads back the same.
TEST(Numbers, NegativeZeroReadsBackWithItsSign) {
  Numbers numbers;
  numbers.Ratio = -0.0f;
  numbers.Value = -0.0;
  EXPECT_EQ(Body(RefOf(numbers)), R"({"ratio":-0,"small":0,"value":-0})" "\n");

  Numbers back;
  ASSERT_TRUE(Decode(R"({"ratio":-0,"small":-0,"value":-0,"free":[-0,-0.0,0]})", back));
  EXPECT_TRUE(std::signbit(back.Ratio));
  EXPECT_TRUE(std::signbit(back.Value));
  EXPECT_EQ(back.Small, 0);
  EXPECT_EQ(Body(RefOf(back)), R"({"ratio":-0,"small":0,"value":-0,"free":[-0,-0,0]})" "\n");

  Document document;
  ASSERT_TRUE(Decode(R"({"kept":-0})", document));
  EXPECT_EQ(Body(RefOf(document)), R"({"kept":-0})" "\n");
}

TEST(Numbers, NonFiniteNumbersAreAnEncodingError) {
  Numbers numbers;
  numbers.Value = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(EncodeBody(RefOf(numbers)));
  numbers.Value = std::nan("");
  EXPECT_FALSE(EncodeOutput(RefOf(numbers)));
}

TEST(Numbers, UntypedValuesKeepIntegersExact) {
  Numbers numbers;
  ASSERT_TRUE(Decode(R"({"free":{"z":9007199254740993,"a":[1.0,-9223372036854775808,18446744073709551615]}})",
                     numbers));
  EXPECT_EQ(Body(RefOf(numbers)),
            R"({"ratio":0,"small":0,"value":0,"free":{"a":[1,-9223372036854775808,18446744073709551615],"z":9007199254740993}})"
            "\n");
}

// An integer beyond 64 bits keeps its digits wherever it is kept untyped (also
// beyond the range of a double); a typed field reads the nearest double.
TEST(Numbers, UntypedIntegersBeyond64BitsKeepTheirDigits) {
  const std::string huge = "1" + std::string(400, '0');
  const std::string text =
      R"({"zHuge":123456789012345678901234567890,"neg":[-18446744073709551616,{"h":)" + huge + "}]}";
  Document document;
  ASSERT_TRUE(Decode(text, document));
  EXPECT_EQ(Body(RefOf(document)), text + "\n");
  Document copy = document;
  EXPECT_EQ(copy, document);

  Numbers numbers;
  ASSERT_TRUE(Decode(R"({"free":[123456789012345678901234567890,1.5e300],"value":123456789012345678901234567890})",
                     numbers));
  EXPECT_EQ(numbers.Value, 123456789012345678901234567890.0);
  EXPECT_EQ(Body(RefOf(numbers)),
            R"({"ratio":0,"small":0,"value":1.2345678901234568e+29,"free":[123456789012345678901234567890,1.5e+300]})"
            "\n");
}

TEST(Decode, WrongTypesFailWhileTheOtherFieldsAreFilled) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"small":"1","value":2})", "cannot decode JSON string into field Numbers.small of type int32"},
      {R"({"small":1.5,"value":2})", "cannot decode JSON number 1.5 into field Numbers.small of type int32"},
      {R"({"small":2147483648,"value":2})", "cannot decode JSON number 2147483648 into field Numbers.small of type int32"},
      {R"({"ratio":1e39,"value":2})", "cannot decode JSON number 1e39 into field Numbers.ratio of type float32"},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    auto status = Decode(c.text, numbers);
    ASSERT_FALSE(status) << c.text;
    EXPECT_EQ(status.error().Message(), c.message);
    EXPECT_EQ(numbers.Value, 2) << c.text;
  }
}

TEST(Decode, ValuesOfTheWrongTypeAreSkippedWhole) {
  Numbers numbers;
  auto status = Decode(R"({"small":{"a":[1,{"b":2}]},"free":[{"x":[]},2],"value":2})", numbers);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "cannot decode JSON object into field Numbers.small of type int32");
  EXPECT_EQ(numbers.Value, 2);
  EXPECT_EQ(EncodeBody(RefOf(numbers)).value_or(""), R"({"ratio":0,"small":0,"value":2,"free":[{"x":[]},2]})"
                                                      "\n");

  Measures measures;
  status = Decode(R"({"points":[1,"x",[3],4],"granularity":"g"})", measures);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "cannot decode JSON string into field Measures.points of type int64");
  EXPECT_EQ(measures.Points, (List<std::int64_t>{1, 0, 0, 4}));
  EXPECT_EQ(measures.Granularity, "g");
}

TEST(Decode, SyntaxErrorsFillNothing) {
  Numbers numbers;
  EXPECT_FALSE(Decode(R"({"value":2,)", numbers));
  EXPECT_EQ(numbers.Value, 0);
}

TEST(Decode, NumbersBeyondTheRangeOfADoubleFailOnlyWhereRead) {
  Numbers numbers;
  ASSERT_TRUE(Decode(R"({"unknown":1e400,"deeper":{"a":[-1e400,{"b":123e999999}]},"value":2})", numbers));
  EXPECT_EQ(numbers.Value, 2);

  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"value":1e400})", "cannot decode JSON number 1e400 into field Numbers.value of type float64"},
      {R"({"small":-1e400})", "cannot decode JSON number -1e400 into field Numbers.small of type int32"},
      {R"({"free":{"a":[1e400]}})", "cannot decode JSON number 1e400 into field Numbers.free of type float64"},
  };
  for (const Case& c : cases) {
    Numbers other;
    auto status = Decode(c.text, other);
    ASSERT_FALSE(status) << c.text;
    EXPECT_EQ(status.error().Message(), c.message);
  }
  Document document;  // a kept value cannot hold it
  EXPECT_FALSE(Decode(R"({"zeta":[1e400]})", document));
}

// A value that is kept (untyped or unknown) nests at most kMaxDepth deep:
// deeper stops the reading, so that what walks such values by recursion
// (copies, comparisons, the writer, templates) never meets a deeper one.
TEST(Decode, KeptValuesNestAtMostTheBound) {
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::string deepest = R"({"zeta":)" + nested(kMaxDepth) + R"(,"a":[{"b":)" + nested(kMaxDepth - 2) + "}]}";
  Document document;
  ASSERT_TRUE(Decode(deepest, document));
  const Document copy = document;
  EXPECT_EQ(copy, document);
  EXPECT_EQ(Body(RefOf(copy)), deepest + "\n");
  ASSERT_TRUE(EncodeOutput(RefOf(copy)));

  const std::string too_deep[] = {R"({"zeta":)" + nested(kMaxDepth + 1) + "}",
                                  R"({"a":[{"b":)" + nested(kMaxDepth - 1) + "}]}"};
  for (const std::string& text : too_deep) {
    Document other;
    auto status = Decode(text, other);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().Message(), "JSON nested deeper than 512 levels");
    Numbers numbers;
    status = Decode(R"({"free":)" + text + "}", numbers);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().Message(), "JSON nested deeper than 512 levels");
  }

  // A value built deeper than any reader takes is a writing error.
  Numbers built;
  nlohmann::ordered_json* innermost = &built.Free.Emplace();
  for (int level = 0; level <= kMaxDepth; ++level) {
    *innermost = nlohmann::ordered_json::array({nullptr});
    innermost = &(*innermost)[0];
  }
  auto body = EncodeBody(RefOf(built));
  ASSERT_FALSE(body);
  EXPECT_EQ(body.error().Message(), "cannot write JSON nested deeper than 512 levels");
}

// However deep a value that nothing keeps nests, it is skipped without recursion.
TEST(Decode, DeepNestingUnderAnUnknownKey) {
  const int depth = 200000;
  Numbers numbers;
  ASSERT_TRUE(Decode(R"({"unknown":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"value":2})",
                     numbers));
  EXPECT_EQ(numbers.Value, 2);
}

// Syntax errors read as the JSON library's own parser words them.
TEST(Decode, SyntaxErrorMessages) {
  const char* texts[] = {R"({"a":1,})", "[1 2]", R"({"a" 1})", "{1:2}", "tru", R"("abc)", "]", "[1,]",
                         R"({"a":[1})", R"({"a":1 "b":2})", "{} x", "", "-", "1.", "\"\\x\""};
  for (const char* text : texts) {
    std::string want;
    try {
      [[maybe_unused]] auto parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      want = e.what();
      want = want.substr(want.find("] ") + 2);
    }
    ASSERT_FALSE(want.empty()) << text;
    Numbers numbers;
    auto status = DecodeWhole(text, numbers);
    ASSERT_FALSE(status) << text;
    EXPECT_EQ(status.error().Message(), want) << text;
  }
}

TEST(Decode, OnlyTheFirstValueUnlessWhole) {
  Numbers numbers;
  EXPECT_TRUE(Decode(R"({"value":1} {"value":2})", numbers));
  EXPECT_EQ(numbers.Value, 1);
  EXPECT_FALSE(DecodeWhole(R"({"value":3} x)", numbers));
  EXPECT_FALSE(DecodeWhole("  ", numbers));
  EXPECT_TRUE(DecodeWhole(" {\"value\":4}\n", numbers));
  EXPECT_EQ(numbers.Value, 4);
}

// Gives the text in pieces of a fixed size, then fails when asked for more
// than the text (when a failure is set).
class PieceSource : public ByteSource {
 public:
  PieceSource(std::string text, std::size_t piece, std::optional<std::string> failure = std::nullopt)
      : text_(std::move(text)), piece_(piece), failure_(std::move(failure)) {}
  Result<std::size_t> Read(std::span<char> buffer) override {
    if (offset_ == text_.size() && failure_) return Fail(*failure_);
    std::size_t n = std::min({piece_, buffer.size(), text_.size() - offset_});
    std::copy_n(text_.data() + offset_, n, buffer.data());
    offset_ += n;
    return n;
  }

 private:
  std::string text_;
  std::size_t piece_;
  std::optional<std::string> failure_;
  std::size_t offset_ = 0;
};

// Whatever the pieces, a stream reads as the text would: the same values and
// the same messages (a syntax error aside, the same fields filled).
template <class T>
void ExpectStreamReadsAsText(const std::string& text) {
  T from_text;
  auto want = Decode(text, from_text);
  for (std::size_t piece : {std::size_t(1), std::size_t(7), text.size() + 1}) {
    SCOPED_TRACE(text + " in pieces of " + std::to_string(piece));
    T from_stream;
    PieceSource source(text, piece);
    auto got = DecodeStream(source, from_stream);
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want) {
      EXPECT_EQ(got.error().Message(), want.error().Message());
    }
    if (want || want.error().Message().starts_with("cannot decode")) {
      EXPECT_EQ(Body(RefOf(from_stream)), Body(RefOf(from_text)));
    }
  }
}

TEST(DecodeStream, ReadsAsTheWholeTextInPiecesOfAnySize) {
  const std::string texts[] = {
      R"({"version":3,"tags":["a","b\n\u00e9\ud83d\ude00"],"zeta":{"b":[1e400,null]},"alpha":"x"})",
      R"( {"small":7,"free":{"z":9007199254740993,"a":[1.5,-2]},"value":2} trailing)",
      R"({"small":"1","value":2})", R"({"value":1e400})", "", " \n", "[1 2]", R"({"a":1,})", "tru", R"("abc)",
      "-", "1.", R"("\x")", R"({"a":[1})"};
  for (const std::string& text : texts) {
    ExpectStreamReadsAsText<Numbers>(text);
    ExpectStreamReadsAsText<Document>(text);
  }
}

TEST(DecodeStream, ReadsNoFurtherThanTheValueAndReportsReadErrors) {
  Numbers numbers;
  PieceSource complete(R"({"value":1})", 64, "read after the value");
  ASSERT_TRUE(DecodeStream(complete, numbers));
  EXPECT_EQ(numbers.Value, 1);

  PieceSource cut(R"({"value":2,"small":)", 64, "connection reset by peer");
  auto status = DecodeStream(cut, numbers);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "connection reset by peer");
}

TEST(Strings, EscapingOfRequestBodiesAndOutput) {
  struct Case {
    std::string text;
    const char* body;
    const char* output;
  };
  const Case cases[] = {
      {"a<b>&c", R"("a<b>&c")", R"("a\u003cb\u003e\u0026c")"},
      {"q\"\\\n\t\x01", R"("q\"\\\n\t\u0001")", R"("q\"\\\n\t\u0001")"},
      {"line\u2028para\u2029", R"("line\u2028para\u2029")", R"("line\u2028para\u2029")"},
      {"bad\xff\xc3(", R"("bad\ufffd\ufffd(")", R"("bad\ufffd\ufffd(")"},
      {"caf\u00e9 \U0001F600", "\"caf\u00e9 \U0001F600\"", "\"caf\u00e9 \U0001F600\""},
      {"c1\u0080\u009b1m\u009f\u00a0", "\"c1\\u0080\\u009b1m\\u009f\u00a0\"", "\"c1\\u0080\\u009b1m\\u009f\u00a0\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Body(RefOf(c.text)), std::string(c.body) + "\n");
    EXPECT_EQ(EncodeOutput(RefOf(c.text)).value_or(""), std::string(c.output) + "\n");
  }
}

TEST(Output, IndentsByTwoBlanksAndKeepsEmptyContainersShort) {
  Outer outer;
  outer.Name = "n";
  outer.Measures = Measures{"", List<std::int64_t>{4, 5}};
  EXPECT_EQ(EncodeOutput(RefOf(outer)).value_or(""),
            "{\n  \"name\": \"n\",\n  \"points\": [\n    4,\n    5\n  ]\n}\n");
  Document document;
  document.Tags = List<std::string>::Empty();
  ASSERT_TRUE(Decode(R"({"tags":[],"o":{}})", document));
  EXPECT_EQ(EncodeOutput(RefOf(document)).value_or(""), "{\n  \"tags\": [],\n  \"o\": {}\n}\n");
}

TEST(PlainValues, ListsMapsAndAbsentValues) {
  std::vector<std::string> names{"a", "b"};
  std::map<std::string, std::int64_t> counts{{"b", 2}, {"a", 1}};
  Map<std::string> absent;
  const Outer* none = nullptr;
  EXPECT_EQ(Body(RefOf(names)), "[\"a\",\"b\"]\n");
  EXPECT_EQ(Body(RefOf(counts)), "{\"a\":1,\"b\":2}\n");
  EXPECT_EQ(Body(RefOf(absent)), "null\n");
  EXPECT_EQ(Body(RefOf(none)), "null\n");
  EXPECT_EQ(Body(RefOf(std::vector<std::string>{})), "[]\n");
}

TEST(ToGeneric, IsWhatThePrintedTextReadsBackAs) {
  Outer outer;
  outer.Name = "n";
  outer.Paging.PageNum = 1;
  auto tree = ToGeneric(RefOf(outer));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->dump(), R"({"name":"n","pageNum":1.0})");

  // Numbers as their text reads back: a zero without its sign, a 32-bit one
  // as its own shortest text, digits beyond 64 bits as the nearest double.
  Numbers numbers{0.1f, -7, -0.0, Any::Parse(R"({"b":[-0,1e2,123456789012345678901234567890],"a":-0.0})")};
  tree = ToGeneric(RefOf(numbers));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->dump(), R"({"ratio":0.1,"small":-7.0,"value":0.0,"free":{"a":0.0,"b":[0.0,100.0,1.2345678901234568e+29]}})");

  // Bytes that are not UTF-8 read back as U+FFFD, and keys that then repeat
  // one another are one key at its first place with its last value, as a
  // key set in code that repeats a field's.
  Document document;
  document.Version = 3;
  document.Rest.SetUnknown("a\xff", nlohmann::ordered_json("first"));
  document.Rest.SetUnknown("a\xfe", nlohmann::ordered_json("last"));
  document.Rest.SetUnknown("version", nlohmann::ordered_json("kept"));
  tree = ToGeneric(RefOf(document));
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->dump(), "{\"version\":\"kept\",\"a\xef\xbf\xbd\":\"last\"}");
  EXPECT_EQ(tree->dump(), nlohmann::ordered_json::parse(*EncodeOutput(RefOf(document))).dump());

  numbers.Value = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ToGeneric(RefOf(numbers)).error().Message(), "unsupported value: NaN");
}

}  // namespace
}  // namespace tessocli::wire::testing
