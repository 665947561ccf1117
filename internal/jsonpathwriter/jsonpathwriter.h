#pragma once
// Prints the part of a result that a JSON-path expression selects.

#include <iosfwd>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::jsonpathwriter {

// Evaluates expression (such as $.name or $.results[*].id) on the JSON form of
// value, in which every number is a 64-bit floating-point value, and writes
// the selection in its default text form followed by a newline. An expression
// that can select at most one node prints that node and fails when it
// selects none; any other expression prints the list of what it selects.
Status Print(std::ostream& out, std::string_view expression, wire::Ref value);

}  // namespace tessocli::jsonpathwriter
