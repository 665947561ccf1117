#pragma once
// Request paths. Every identifier put into a path goes through here: it is
// escaped as one path segment, and "." or ".." (which would climb the path)
// is refused, so no service method can forget either.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::tesseracirra {

// One identifier for a path: the name its ArgError uses, and its value.
struct PathArg {
  std::string_view name;
  std::string_view value;
};

// Path-segment escaping: letters, digits, "-", "_", ".", "~", "$", "&", "+",
// ":", "=" and "@" stay; every other byte becomes "%" and two upper-case
// hexadecimal digits.
std::string PathEscape(std::string_view segment);

// format with each "{}" replaced, in order, by the escaped value of the next
// argument. A value that is exactly "." or ".." fails with the ArgError of its
// name and "cannot be a relative path segment".
Result<std::string> Path(std::string_view format, std::initializer_list<PathArg> args);

// The number of "{}" in format, counted as Path fills them: a service
// method's row checks it against its path arguments when it compiles.
constexpr std::size_t Placeholders(std::string_view format) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] == '{' && format[i + 1] == '}') {
      ++count;
      ++i;
    }
  }
  return count;
}

// The path with the query encoding of an option record added. Without a
// record, or with an absent one (null Ref), the path is unchanged; an error in
// making the path comes back unchanged.
Result<std::string> WithQuery(Result<std::string> path, const std::optional<wire::Ref>& options);

}  // namespace tessocli::tesseracirra
