/*
 * Checks template views of record fields: promoted, shadowed, embedded, absent optional and Never
 * fields. It also covers maps with sorted keys and element zeros, untyped JSON objects, large
 * integers, float32 fields and optional scalars, plus the deepest nesting an untyped value may
 * hold. Text flattens a view into a string that tests can compare.
 */
#include "internal/wire/template_value.h"

#include <gtest/gtest.h>

#include "internal/wire/json.h"
#include "internal/texttemplate/format.h"
#include "internal/testrecords/test_records.h"
#include "internal/wire/untyped.h"

namespace tessocli::wire::testing {
using namespace testrecords;
namespace {

namespace tt = texttemplate;

// Folds a view into one string per kind, adding the type name to nils and ints; a null pointer,
// meaning no such field, reads "(no field)".
std::string Text(const tt::ValuePtr& value) {
  if (value == nullptr) return "(no field)";
  switch (value->kind()) {
    case tt::Kind::Nil: return "nil:" + value->TypeName();
    case tt::Kind::String: return std::string(value->String());
    case tt::Kind::Int: return std::to_string(value->Int()) + ":" + value->TypeName();
    case tt::Kind::Float: return std::to_string(value->Float());
    case tt::Kind::Bool: return value->Bool() ? "true" : "false";
    default: return "kind:" + value->TypeName();
  }
}

TEST(TemplateValue, FieldsOfEmbeddedAndAbsentOptionalRecords) {
  Outer outer;
  outer.Name = "outer";
  outer.Paging = {7, "inner"};
  outer.Secret = "s";
  auto view = TemplateValueOf(outer);
  ASSERT_EQ(view->kind(), tt::Kind::Record);
  EXPECT_EQ(view->TypeName(), "Outer");

  struct Case {
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"Name", "outer"},                  // the outer field wins over the promoted one
      {"PageNum", "7:int64"},             // promoted from the embedded record
      {"Paging", "kind:Paging"},          // the embedded record under its type name
      {"Measures", "nil:*Measures"},      // absent optional record
      {"Granularity", "nil:string"},      // promoted through an absent embedding
      {"Secret", "s"},                    // never encoded, still visible
      {"Rest", "(no field)"},
      {"name", "(no field)"},
  };
  // Lookups are case-sensitive, so "name" finds nothing.
  for (const Case& c : cases) EXPECT_EQ(Text(view->Field(c.name)), c.want) << c.name;
  EXPECT_EQ(Text(view->Field("Paging")->Field("Name")), "inner");
  // Only direct fields are listed; promoted fields are not repeated.
  EXPECT_EQ(view->Fields().size(), 4u);

  // The view refers to outer itself, so setting Measures after the view was made shows through it.
  outer.Measures = Measures{"PT1M", {3, 4}};
  auto measures = view->Field("Measures");
  ASSERT_EQ(measures->kind(), tt::Kind::Record);
  EXPECT_TRUE(measures->IsPointer());
  // Points is promoted from Measures, which is now present.
  auto points = view->Field("Points");
  ASSERT_EQ(points->kind(), tt::Kind::List);
  ASSERT_EQ(points->Len(), 2u);
  EXPECT_EQ(Text(points->Index(1)), "4:int64");
}

TEST(TemplateValue, MapsUntypedValuesAndOptionalScalars) {
  Map<Measures> byName{{"b", Measures{"g", {}}}, {"a", Measures{}}};
  auto view = TemplateValueOf(byName);
  ASSERT_EQ(view->kind(), tt::Kind::Map);
  EXPECT_EQ(view->MapKeys(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Text(view->MapGet("b")->Field("Granularity")), "g");
  EXPECT_EQ(view->MapGet("c"), nullptr);
  EXPECT_EQ(view->ElemZero()->kind(), tt::Kind::Record);

  Numbers numbers;
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it back exactly shows the
  // untyped value kept the integer.
  ASSERT_TRUE(Decode(R"({"free":{"n":9007199254740993,"s":"x"},"ratio":0.5})", numbers));
  auto free = TemplateValueOf(numbers)->Field("Free");
  ASSERT_EQ(free->kind(), tt::Kind::Map);
  EXPECT_EQ(free->MapGet("n")->Int(), 9007199254740993);
  EXPECT_EQ(Text(free->MapGet("s")), "x");
  EXPECT_TRUE(TemplateValueOf(numbers)->Field("Ratio")->IsFloat32());

  std::optional<std::int64_t> count = 3;
  EXPECT_EQ(Text(TemplateValueOf(count)), "3:int64");
  count.reset();
  EXPECT_EQ(Text(TemplateValueOf(count)), "nil:*int64");
}

// The deepest untyped value a reader keeps prints whole; an integer beyond
// 64 bits reads as a floating-point number.
TEST(TemplateValue, TheDeepestUntypedValuePrintsAndHugeIntegersAreFloats) {
  // kMaxDepth brackets nest the number as deep as the reader allows, so printing must go down all
  // the way.
  const std::string open(kMaxDepth, '['), close(kMaxDepth, ']');
  Numbers numbers;
  ASSERT_TRUE(Decode(R"({"free":)" + open + "123456789012345678901234567890" + close + "}", numbers));
  EXPECT_EQ(tt::FormatDefault(*TemplateValueOf(numbers)->Field("Free")), open + "1.2345678901234568e+29" + close);
}

}  // namespace
}  // namespace tessocli::wire::testing
