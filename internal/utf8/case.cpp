#include "internal/utf8/case.h"

#include <algorithm>
#include <iterator>

#include "internal/utf8/utf8.h"

namespace tessocli::utf8 {
namespace {

struct CaseRange {
  char32_t first;
  char32_t last;
  int upper;         // what to add for the upper case
  int lower;         // what to add for the lower case
  bool alternating;  // upper- and lower-case letters take turns, the upper first
};

constexpr CaseRange kCaseRanges[] = {
#include "internal/utf8/case_table.inc"
};

const CaseRange* Find(char32_t r) {
  const auto* it = std::upper_bound(std::begin(kCaseRanges), std::end(kCaseRanges), r,
                                    [](char32_t value, const CaseRange& range) { return value < range.first; });
  if (it == std::begin(kCaseRanges)) return nullptr;
  --it;
  return r <= it->last ? it : nullptr;
}

bool IsUpperInAlternation(const CaseRange& range, char32_t r) { return (r - range.first) % 2 == 0; }

template <char32_t (*Map)(char32_t)>
std::string MapRunes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (auto rune = Decode(text, i)) {
      AppendRune(out, Map(rune->code_point));
      i += rune->size;
    } else {
      out += text[i++];  // not UTF-8: kept as it is
    }
  }
  return out;
}

// One representative of the letters that are the same regardless of case.
// The dotted capital I and the dotless small i fold only to themselves: they
// pair with i and I only in Turkic languages.
char32_t Fold(char32_t r) {
  if (r == 0x130 || r == 0x131) return r;
  return ToLower(ToUpper(r));
}

}  // namespace

char32_t ToUpper(char32_t r) {
  if (r < 0x80) return (r >= 'a' && r <= 'z') ? r - ('a' - 'A') : r;
  const CaseRange* range = Find(r);
  if (range == nullptr) return r;
  if (range->alternating) return IsUpperInAlternation(*range, r) ? r : r - 1;
  return static_cast<char32_t>(static_cast<int>(r) + range->upper);
}

char32_t ToLower(char32_t r) {
  if (r < 0x80) return (r >= 'A' && r <= 'Z') ? r + ('a' - 'A') : r;
  const CaseRange* range = Find(r);
  if (range == nullptr) return r;
  if (range->alternating) return IsUpperInAlternation(*range, r) ? r + 1 : r;
  return static_cast<char32_t>(static_cast<int>(r) + range->lower);
}

std::string ToUpper(std::string_view text) { return MapRunes<static_cast<char32_t (*)(char32_t)>(ToUpper)>(text); }

std::string ToLower(std::string_view text) { return MapRunes<static_cast<char32_t (*)(char32_t)>(ToLower)>(text); }

std::string FoldCase(std::string_view text) { return MapRunes<Fold>(text); }

bool EqualFold(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ra = Decode(a, i);
    const auto rb = Decode(b, j);
    if (!ra || !rb) {  // a byte that is not UTF-8 matches only itself
      if (ra || rb || a[i] != b[j]) return false;
      ++i, ++j;
      continue;
    }
    if (ra->code_point != rb->code_point && Fold(ra->code_point) != Fold(rb->code_point)) return false;
    i += ra->size;
    j += rb->size;
  }
  return i == a.size() && j == b.size();
}

}  // namespace tessocli::utf8
