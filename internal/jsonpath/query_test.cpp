/*
 * Checks that parsing bounds filter nesting: extreme nesting is refused as an error rather than
 * exhausting the stack, while moderate nesting still parses.
 */
#include "internal/jsonpath/query.h"

#include <string>

#include <gtest/gtest.h>

namespace tessocli::jsonpath {
namespace {

TEST(Query, RefusesDeepNesting) {
  std::string deep = "$[?" + std::string(100000, '(') + "@" + std::string(100000, ')') + "]";
  EXPECT_FALSE(Query::Parse(deep).has_value());
  // Fifty levels stays within what must parse.
  std::string fine = "$[?" + std::string(50, '(') + "@.a" + std::string(50, ')') + "]";
  EXPECT_TRUE(Query::Parse(fine).has_value());
}

}  // namespace
}  // namespace tessocli::jsonpath
