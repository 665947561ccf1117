#pragma once
// How deeply a TOML text nests its tables and arrays, measured before the
// parser sees it: the parser descends recursively and a file nested tens of
// thousands of levels deep would overflow the stack.

#include <cstddef>
#include <string_view>

namespace tessocli::config {

// The deepest nesting that the text declares: each part of a dotted key or a
// table header, each inline table and each array counts one level, strings
// and comments count nothing. Text that is not valid TOML still gets a
// finite answer, which the parser's own error then outranks.
std::size_t TOMLNestingDepth(std::string_view text);

}  // namespace tessocli::config
