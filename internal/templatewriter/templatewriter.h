#pragma once
// Prints a result through a text template and an elastic tab writer, so
// tab-separated templates come out as aligned columns.

#include <iosfwd>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::templatewriter {

// Parses text as the template "output" and executes it with value as its
// data. Cells end at tabs; each column of a block of lines is padded to its
// widest cell plus 3 blanks, and at least 6. Control characters other than
// tab and newline in what the value gives (fields, elements, keys and what
// functions make of them) are written as visible escapes
// (termsafe::EscapeControls); the template's own text and literals are
// written as they stand. Nothing is written on a parse
// or execution error; a write error is returned.
Status Print(std::ostream& out, std::string_view text, wire::Ref value);

}  // namespace tessocli::templatewriter
