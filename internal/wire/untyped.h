#pragma once
// Internal: the bounds of untyped values (wire::Any and the values a record
// keeps in its wire::Extras), shared by the readers, the writer and the
// template view.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tessocli::wire {

// The deepest nesting of arrays and objects in an untyped value. Real
// documents stay within a few dozen levels; past this bound a reader fails
// with an error, so that the code that walks an untyped value by recursion
// (copying, comparing, writing, templates) never meets one deep enough to
// exhaust the stack. The writer checks it too, for values built otherwise.
inline constexpr int kMaxDepth = 512;

// An integer beyond the 64-bit range keeps its digits: it is held as a binary
// value of this subtype (JSON text has no binary values of its own), so that
// a document read and written back loses none of them. Templates see it as a
// floating-point number.
inline constexpr std::uint8_t kWholeNumberSubtype = 'N';

// The value of such an integer; digits is its JSON text ("-" and digits
// without a leading zero).
nlohmann::ordered_json WholeNumber(std::string_view digits);
// The digits of a value made by WholeNumber; nothing for any other value.
std::optional<std::string_view> WholeNumberDigits(const nlohmann::ordered_json& value);

// The tree of a value that the decoder captured as compact text (see
// compact_text.h), built as the decoder builds an untyped value it reads.
nlohmann::ordered_json UntypedFromText(std::string_view compact);

}  // namespace tessocli::wire
