// A regular expression of a JSON-path filter: the first line is the pattern,
// the rest the text matched against it.

#include "fuzz/targets.h"
#include "internal/jsonpath/iregexp.h"

namespace tessocli::fuzz {

void FuzzIRegexp(std::string_view input) {
  auto [pattern, text] = SplitLine(input);
  auto regex = jsonpath::Regex::Compile(pattern);
  if (!regex) return;
  bool full = regex->FullMatch(text);
  bool found = regex->Search(text);
  Require(!full || found, "a full match is also found by a search");
}

}  // namespace tessocli::fuzz
