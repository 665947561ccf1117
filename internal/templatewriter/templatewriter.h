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
// written as they stand. The text is laid out and written as it is made:
// a line without a tab ends the blocks above it, and they and it are written
// at once. Nothing is written on a parse error; on an execution error what
// was written stays, and the rest (the blocks not yet ended, and the text
// made since it was last handed to the layout) is dropped. A write error
// ends the execution and is returned.
Status Print(std::ostream& out, std::string_view text, wire::Ref value);

}  // namespace tessocli::templatewriter
