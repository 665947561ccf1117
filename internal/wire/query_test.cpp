/*
 * Checks AddQuery against an Outer record: an empty record, existing query pairs replaced and the
 * keys re-sorted, escaping, fields promoted from the embedded record, and a list written as
 * repeated pairs. It also checks that an absent record leaves the path alone and that paths which
 * fail to parse give exact error messages.
 */
#include "internal/wire/query.h"

#include <gtest/gtest.h>

#include "internal/testrecords/test_records.h"

namespace tessocli::wire::testing {
using namespace testrecords;
namespace {

TEST(Query, EmbeddedFieldsExistingPairsAndEscaping) {
  struct Case {
    const char* path;
    Outer options;
    const char* want;
  };
  const Case cases[] = {
      {"api/x", Outer{}, "api/x?name="},
      {"api/x?name=old&z=1&a=b+c", Outer{"new", {0, ""}, {}, ""}, "api/x?a=b+c&name=new&z=1"},
      {"api/x", Outer{"a b&c/é", {5, "hidden"}, {}, ""}, "api/x?name=a+b%26c%2F%C3%A9&pageNum=5"},
      {"api/x", Outer{"", {}, Measures{"", {1, 2}}, "s"}, "api/x?name=&points=1&points=2"},
  };
  for (const Case& c : cases) {
    auto path = AddQuery(c.path, RefOf(c.options));
    ASSERT_TRUE(path) << path.error().Message();
    EXPECT_EQ(*path, c.want);
  }
}

TEST(Query, AbsentOptionsAndBadPaths) {
  const Outer* none = nullptr;
  // A null Outer pointer gives a nil Ref, so the path comes back exactly as given, its pairs still
  // in their original order.
  EXPECT_EQ(AddQuery("api/x?b=1&a=2", RefOf(none)).value_or(""), "api/x?b=1&a=2");
  // A blank in the path itself is neither an error nor escaped; only the added query is escaped.
  EXPECT_EQ(AddQuery("api/a b", RefOf(Outer{})).value_or(""), "api/a b?name=");
  struct Case {
    const char* path;
    const char* message;
  };
  const Case cases[] = {
      {"api/%zz", R"(parse "api/%zz": invalid URL escape "%zz")"},
      {"api/x%4", R"(parse "api/x%4": invalid URL escape "%4")"},
      {"api/\x01", R"(parse "api/\x01": invalid control character in URL)"},
  };
  for (const Case& c : cases) {
    auto path = AddQuery(c.path, RefOf(Outer{}));
    ASSERT_FALSE(path) << c.path;
    EXPECT_EQ(path.error().Message(), c.message);
  }
}

}  // namespace
}  // namespace tessocli::wire::testing
