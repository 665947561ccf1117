/*
 * Checks TOMLNestingDepth against a table of texts and the depths they should give: headers,
 * dotted keys, inline tables and arrays count, while comments, strings, decimals and dates do not,
 * and malformed or very deep input still gets a number.
 */
#include "internal/config/nesting.h"

#include <string>

#include <gtest/gtest.h>

namespace tessocli::config {
namespace {

std::string Repeat(std::string_view part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

TEST(TOMLNestingDepth, CountsKeysTablesAndArraysButNotStringsCommentsOrNumbers) {
  struct Case {
    std::string text;
    std::size_t want;
  };
  // For example, "x = {a = {b.c = 1}, d = 2}" gives 4: x is level 1, a is level 2, and b.c adds
  // two more.
  const Case cases[] = {
      {"", 0},
      {"# a.b.c\n", 0},
      {"skip_update_check = true\n[work]\nproject_id = \"a.b.c.d\"\n", 2},
      {"[a.b.c]\n", 3},
      {"[ a . \"b.c\" ]  # [d.e.f.g]\n", 2},
      {"[[a.b]]\n", 3},
      {"[a.b]\nc.d = 1\n", 4},
      {"[a]\n[b]\nc = 1\n", 2},  // a later header replaces the earlier one
      {"x = 1.5\ny = 1979-05-27T07:32:00.999Z\nz = [1.5, 2.5, 3.5, 4.5]\n", 2},
      {"x = {a = {b.c = 1}, d = 2}\n", 4},
      {"x = [[1, 2], [3, [4]]]\n", 4},
      {"x = [\n  {a = 1},\n  [2],\n]\ny = 1\n", 3},
      {"x = \"\"\"\n[a.b.c.d]\n\"\"\"\n", 1},
      {"x = '''\n[a.b.c.d]\n'''\n", 1},
      {"x = \"a \\\" [b.c.d]\"\n", 1},
      {"[a\n", 1},
      {"x = {}\ny.z = 1\n", 2},
      {"[" + Repeat("a.", 50000) + "a]\n", 50001},
      {"x = " + Repeat("[", 300) + Repeat("]", 300) + "\n", 301},
  };
  for (const auto& c : cases) {
    // Only the first 60 characters are printed, so a failing 50000-level case stays readable.
    EXPECT_EQ(TOMLNestingDepth(c.text), c.want) << c.text.substr(0, 60);
  }
}

}  // namespace
}  // namespace tessocli::config
