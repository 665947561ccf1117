#pragma once
// The functions templates can call, apart from the short-circuiting "and"
// and "or" that the executor evaluates itself.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "internal/texttemplate/value.h"

namespace tessocli::texttemplate {

using Args = std::vector<ValuePtr>;
// A failed call carries the reason; the executor adds "error calling NAME: ".
using CallResult = std::expected<ValuePtr, std::string>;

struct Builtin {
  std::string_view name;
  std::size_t min_args;
  bool variadic;
  // Whether a missing value (null ValuePtr) reaches the function as it is;
  // otherwise it is passed as an untyped nil.
  bool takes_missing;
  CallResult (*call)(const Args& args);
};

// nullptr for an unknown name; "and" and "or" have no call.
const Builtin* FindBuiltin(std::string_view name);

// The escapers, usable on their own.
std::string HTMLEscape(std::string_view text);
std::string JSEscape(std::string_view text);
std::string QueryEscape(std::string_view text);

}  // namespace tessocli::texttemplate
