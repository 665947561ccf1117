/*
 * Compiles each pattern in a table and checks both whole-text matching and substring search
 * against expected results, covering Unicode code points, classes, counted repetition, anchors and
 * the empty pattern. A second test checks that malformed or oversized patterns give nullptr from
 * Regex::Compile.
 */
#include "internal/jsonpath/iregexp.h"

#include <string>

#include <gtest/gtest.h>

namespace tessocli::jsonpath {
namespace {

// One row of the table: both expectations are checked against the same compiled pattern, so a row
// such as "b$" on "ab" shows how anchors behave differently under full match and search.
struct MatchCase {
  const char* pattern;
  const char* text;
  bool full;    // whole text matches
  bool search;  // some substring matches
};

TEST(Regex, MatchesAndSearches) {
  const std::string long_near_match(5000, 'a');  // outlives the cases that point into it
  const MatchCase cases[] = {
      {"a.c", "abc", true, true},
      {"a.c", "a\nc", false, false},              // "." stops at line breaks
      {"a.c", "a\xE2\x80\xA8" "c", true, true},   // but not at U+2028
      {"a.b", "a\xF0\x9D\x84\x9E" "b", true, true},  // one code point beyond the BMP
      {"ab*c", "ac", true, true},
      {"ab+c", "ac", false, false},
      {"(ab|cd){2}", "abcd", true, true},
      {"(ab|cd){2}", "ab", false, false},
      {"x{2,3}", "xxxx", false, true},
      {"x{2,}", "xxxxx", true, true},
      {"colou?r", "color", true, true},
      {"[a-c]+", "abcd", false, true},
      {"[^a-c]", "d", true, true},
      {"[-a]", "-", true, true},
      {"[a-]", "-", true, true},
      {"[\\]]", "]", true, true},
      {"\\.", "x", false, false},
      {"\\p{Lu}", "\xC3\x89", true, true},   // É
      {"\\p{Lu}", "\xC3\xA9", false, false},  // é
      {"\\P{L}+", "12", true, true},
      {"[\\p{Nd}x]+", "1x2", true, true},
      {"^ab", "cab", false, false},
      {"b$", "abc", false, false},
      {"b$", "ab", false, true},
      {"", "", true, true},
      {"", "abc", false, true},
      // Nested repetition on a long near-match stays linear.
      {"(a*)*b", long_near_match.c_str(), false, false},
  };
  for (const MatchCase& c : cases) {
    // The text is cut to 20 characters so the 5000-character case does not flood the failure
    // output.
    SCOPED_TRACE(std::string(c.pattern) + " on " + std::string(c.text).substr(0, 20));
    auto regex = Regex::Compile(c.pattern);
    // ASSERT ends the test on a null result, so the two calls below never dereference nullptr.
    ASSERT_NE(regex, nullptr);
    EXPECT_EQ(regex->FullMatch(c.text), c.full);
    EXPECT_EQ(regex->Search(c.text), c.search);
  }
}

// Covers unbalanced groups and brackets, empty classes, stacked or leading quantifiers, reversed
// bounds, unsupported escapes and categories, and repeat counts that grow too large once expanded,
// e.g. 100 × 100 × 100 = 1,000,000 copies of "a".
TEST(Regex, RejectsMalformedPatterns) {
  const char* const patterns[] = {
      "(", "a)", "[", "[]", "[^]", "a**", "*a", "a{2,1}", "a{", "\\d", "\\p{Xx}", "\\p{Lu",
      "[a-\\p{L}]", "[z-a]", "[a--]", "x{1001}", "((a{100}){100}){100}", "\xC3",
  };
  for (const char* pattern : patterns) {
    EXPECT_EQ(Regex::Compile(pattern), nullptr) << pattern;
  }
  // 200,000 characters of nested groups must also come back as nullptr.
  EXPECT_EQ(Regex::Compile(std::string(100000, '(') + std::string(100000, ')')), nullptr);
}

}  // namespace
}  // namespace tessocli::jsonpath
