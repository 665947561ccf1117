#pragma once
// Prints a result as indented JSON.

#include <iosfwd>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::jsonwriter {

// Writes value indented by two blanks per level, with "<", ">" and "&" escaped
// inside texts, followed by a newline; an absent value is null. Nothing is
// written when the value cannot be encoded.
Status Print(std::ostream& out, wire::Ref value);

}  // namespace tessocli::jsonwriter
