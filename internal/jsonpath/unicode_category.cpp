#include "internal/jsonpath/unicode_category.h"

#include <algorithm>
#include <iterator>

namespace tessocli::jsonpath {
namespace {

// A run covers code points from first up to the next run's first.
struct Run {
  char32_t first;
  Category category;
};

// upper_bound needs this table sorted by first, and std::prev needs its first run to start at 0 so
// that every code point falls in some run.
constexpr Run kRuns[] = {
#include "internal/jsonpath/unicode_category_table.inc"
};

}  // namespace

Category CategoryOf(char32_t code_point) {
  // Values beyond U+10FFFF are Cn without a table search.
  if (code_point > 0x10FFFF) return Category::Cn;
  auto after = std::upper_bound(std::begin(kRuns), std::end(kRuns), code_point,
                                [](char32_t cp, const Run& run) { return cp < run.first; });
  return std::prev(after)->category;
}

}  // namespace tessocli::jsonpath
