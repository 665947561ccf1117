#pragma once
// Interoperable regular expressions for the match and search functions:
// literals, ".", classes with ranges and "\p{..}"/"\P{..}" categories,
// groups, alternation, the quantifiers * + ? {n} {n,} {n,m}, and "^"/"$" as
// anchors. Matching runs in time linear in the text (no backtracking), so a
// pattern taken from a document cannot stall a query.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessocli::jsonpath {

class Regex {
 public:
  // nullptr when the pattern is malformed or too large once its counted
  // repetitions are expanded.
  static std::shared_ptr<const Regex> Compile(std::string_view pattern);

  // True when the whole text matches.
  bool FullMatch(std::string_view text) const;
  // True when some substring of the text matches.
  bool Search(std::string_view text) const;

  struct ClassItem {
    char32_t low = 0, high = 0;       // a range, when categories == 0
    std::uint32_t categories = 0;     // a set of general categories as a bit mask
    bool negated = false;             // "\P{..}"
  };
  struct CharClass {
    bool negated = false;
    std::vector<ClassItem> items;
    bool Contains(char32_t code_point) const;
  };
  struct Instruction {
    enum class Op { Char, Split, Jump, AssertBegin, AssertEnd, Match } op;
    int x = 0, y = 0;  // Char: class index; Split: both targets; Jump: target
  };

 private:
  bool Run(std::u32string_view text, bool anchored) const;

  std::vector<CharClass> classes_;
  std::vector<Instruction> program_;

  friend class RegexCompiler;
};

}  // namespace tessocli::jsonpath
