#include "internal/utf8/case.h"

#include <gtest/gtest.h>

namespace tessocli::utf8 {
namespace {

TEST(Utf8Case, UpperAndLowerCaseMapEveryLetterOneToOne) {
  struct Case {
    std::string_view text, upper, lower;
  };
  const Case cases[] = {
      {"écho_down", "ÉCHO_DOWN", "écho_down"},
      {"Café", "CAFÉ", "café"},
      {"ÉU-west", "ÉU-WEST", "éu-west"},
      {"straße", "STRAßE", "straße"},                // ß has no one-letter upper case
      {"ſ", "S", "ſ"},                                // long s
      {"İstanbul", "İSTANBUL", "istanbul"},          // dotted capital I
      {"ı", "I", "ı"},                                // dotless small i
      {"ǅ", "Ǆ", "ǆ"},                                // title case letter
      {"Ωμέγα ΣΟΦΌΣ ς", "ΩΜΈΓΑ ΣΟΦΌΣ Σ", "ωμέγα σοφόσ ς"},  // no final-sigma rule
      {"Ďábel Ŋ", "ĎÁBEL Ŋ", "ďábel ŋ"},            // alternating pairs
      {"Привет", "ПРИВЕТ", "привет"},
      {"\xF0\x90\x90\x80\xF0\x90\x90\xA8", "\xF0\x90\x90\x80\xF0\x90\x90\x80", "\xF0\x90\x90\xA8\xF0\x90\x90\xA8"},
      {"ａｂＣ", "ＡＢＣ", "ａｂｃ"},                 // full-width letters
      {"日本 123 _-", "日本 123 _-", "日本 123 _-"},  // uncased
      {"a\xFF" "b\xC3", "A\xFF" "B\xC3", "a\xFF" "b\xC3"},  // bytes that are not UTF-8 stay
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
  }
}

TEST(Utf8Case, EqualFoldIgnoresLetterCaseOnly) {
  struct Case {
    std::string_view a, b;
    bool equal;
  };
  const Case cases[] = {
      {"success", "SUCCESS", true},   {"ſuccess", "Success", true}, {"\xE2\x84\xAA" "elvin", "kelvin", true},
      {"Écho", "éCHO", true},         {"ϑ", "ϴ", true},             {"σ", "ς", true},
      {"fail", "fai", false},         {"fail", "faile", false},    {"é", "e", false},
      {"a\xFF", "A\xFF", true},       {"a\xFF", "a\xFE", false},   {"", "", true},
      {"İ", "i", false},              {"ı", "I", false},             {"ı", "ı", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualFold(c.a, c.b), c.equal) << c.a << " " << c.b;
    // Texts that match are found by their folded form.
    if (c.equal) {
      EXPECT_EQ(FoldCase(c.a), FoldCase(c.b)) << c.a << " " << c.b;
    }
  }
}

}  // namespace
}  // namespace tessocli::utf8
