#pragma once
// Decoded JSON as template data: objects are maps (keys in ascending order),
// arrays are lists, integers stay integers, null is an untyped nil.

#include <nlohmann/json_fwd.hpp>

#include "internal/texttemplate/value.h"

namespace tessocli::texttemplate {

// The document is copied once and shared by every value taken from it.
ValuePtr FromJson(nlohmann::ordered_json document);

}  // namespace tessocli::texttemplate
