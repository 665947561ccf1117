/*
 * Tests lenient parsing and printing, rejection of malformed text with ErrInvalidSemVer,
 * precedence ordering, and the parsing and checking of constraints, including the message that
 * names a malformed part.
 */
#include "internal/semver/semver.h"

#include <gtest/gtest.h>

namespace tessocli::semver {
namespace {

TEST(SemverTest, LenientParse) {
  struct Case {
    const char* text;
    const char* want;
  };
  // String always prints three numbers and no 'v', so "4" comes back as "4.0.0" and "v2-beta" as
  // "2.0.0-beta".
  for (const Case& c : {Case{"1.2.3", "1.2.3"}, Case{"v1.22.0", "1.22.0"}, Case{"4", "4.0.0"},
                        Case{"4.4", "4.4.0"}, Case{"1.0.0-rc.1+build.5", "1.0.0-rc.1+build.5"},
                        Case{"v2-beta", "2.0.0-beta"}}) {
    auto v = NewVersion(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->String(), c.want) << c.text;
  }
}

TEST(SemverTest, RejectsMalformed) {
  for (const char* text : {"", "v", "latest", "1.2.3.4", "1..2", "1.2.x", "1.0.0-", "1.0.0-01",
                           "1.0.0+", "1.0.0-a..b", "-1.0.0", " 1.0.0"}) {
    auto v = NewVersion(text);
    ASSERT_FALSE(v.has_value()) << text;
    EXPECT_TRUE(v.error().Is(ErrInvalidSemVer())) << text;
  }
}

TEST(SemverTest, PrecedenceFollowsTheStandardOrder) {
  // Each version ranks strictly below the next one.
  const char* ordered[] = {"1.0.0-alpha",      "1.0.0-alpha.1", "1.0.0-alpha.beta",
                           "1.0.0-beta",       "1.0.0-beta.2",  "1.0.0-beta.11",
                           "1.0.0-rc.1",       "1.0.0",         "1.0.1",
                           "1.2.0",            "1.10.0",        "2.0.0"};
  // Only neighbours are compared; the whole order follows by transitivity.
  for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
    auto lo = NewVersion(ordered[i]);
    auto hi = NewVersion(ordered[i + 1]);
    ASSERT_TRUE(lo && hi);
    EXPECT_LT(*lo, *hi) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_GT(*hi, *lo) << ordered[i + 1] << " > " << ordered[i];
  }
  // The build metadata differs and one side has a 'v', yet the two are equal.
  EXPECT_EQ(*NewVersion("1.0.0+a"), *NewVersion("v1.0.0+b"));  // metadata ignored
  EXPECT_EQ(NewVersion("1.22.0-beta.1")->WithoutPrerelease(), *NewVersion("1.22.0"));
}

TEST(SemverTest, Constraints) {
  struct Case {
    const char* constraint;
    const char* version;
    bool want;
  };
  for (const Case& c : {
           Case{">= 4.2", "4.2.0", true},
           Case{">= 4.2", "4.1.9", false},
           Case{">=5.0", "5.0.0", true},
           Case{"> 4.2", "4.2.0", false},
           Case{"< 5.0", "4.4.1", true},
           Case{"<= 4.4", "4.4.0", true},
           Case{"=< 4.4", "4.4.1", false},
           Case{"=> 4.4", "4.4.0", true},
           Case{"!= 4.4", "4.4.0", false},
           Case{"4.4", "4.4.0", true},
           Case{"= 4.4", "4.4.1", false},
           Case{">= 4.2, < 5.0", "4.4.0", true},
           Case{">= 4.2, < 5.0", "5.0.0", false},
           Case{"< 4.0 || >= 5.0", "6.0.0", true},
           Case{"< 4.0 || >= 5.0", "4.2.0", false},
       }) {
    auto constraint = NewConstraint(c.constraint);
    ASSERT_TRUE(constraint.has_value()) << c.constraint;
    EXPECT_EQ(constraint->Check(*NewVersion(c.version)), c.want) << c.constraint << " " << c.version;
  }
}

TEST(SemverTest, MalformedConstraintNamesThePart) {
  // "" yields one empty part, ">= x" is not a version, ">= 4.2," ends in an empty part, and "~>"
  // is no operator.
  for (const char* text : {"", ">= x", ">= 4.2,", "~> 4.2"}) {
    auto constraint = NewConstraint(text);
    ASSERT_FALSE(constraint.has_value()) << text;
    EXPECT_TRUE(constraint.error().Message().starts_with("improper constraint: ")) << text;
  }
  // Only the first failing part is reported, trimmed, with its operator kept.
  EXPECT_EQ(NewConstraint(">= x, < 5").error().Message(), "improper constraint: >= x");
}

}  // namespace
}  // namespace tessocli::semver
