#pragma once
// An untyped setting or answer: what the settings store holds for a key, or
// what a prompt hands to its validator. A table or array read from the file is
// a Composite; it reads as the empty text.

#include <cstdint>
#include <string>
#include <variant>

namespace tessocli::config {

struct Composite {
  bool operator==(const Composite&) const = default;
};

// std::monostate means "no value".
using Value = std::variant<std::monostate, std::string, bool, int64_t, double, Composite>;

inline bool HasValue(const Value& value) { return !std::holds_alternative<std::monostate>(value); }

// The text that typed reads see: a text unchanged, "true"/"false", a number
// in decimal, and the empty text for no value and for a table or array.
std::string ValueText(const Value& value);

}  // namespace tessocli::config
