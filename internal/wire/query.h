#pragma once
// Adding an option record to the query of a request path.
//
// Each keyed field, in declaration order (embedded records after the outer
// record's own fields), gives pairs under its key: omit skips empty values,
// send always adds (an absent optional value as the empty text); a list adds
// one pair per element; every key given replaces that key's pairs already in
// the path; the query is written with sorted keys, query-escaped.

#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::wire {

// path with the fields of options in its query; an absent options value
// (null Ref) leaves the path unchanged. A path that does not parse is an error.
Result<std::string> AddQuery(std::string_view path, Ref options);

// Query escaping: letters, digits, "-", "_", "." and "~" stay, a blank becomes
// "+", every other byte "%" and two upper-case hexadecimal digits.
std::string QueryEscape(std::string_view text);

}  // namespace tessocli::wire
