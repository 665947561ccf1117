#pragma once
// Turns template text into parse trees: the named template itself and every
// template that it defines with define or block.

#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/texttemplate/node.h"

namespace tessocli::texttemplate {

// The names of the functions a template may call.
bool IsBuiltinFunction(std::string_view name);

// Parses text as the template `name` and adds it and its definitions to set.
// The message of an error is "template: NAME:LINE: ...".
Status ParseInto(TreeSet& set, const std::string& name, std::string_view text);

}  // namespace tessocli::texttemplate
