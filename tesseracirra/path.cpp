/*
 * Builds request paths: Path copies the format, putting each argument in place of the next "{}"
 * after refusing "." and ".." and escaping it with PathEscape, and WithQuery then appends an
 * option record's query.
 */
#include "tesseracirra/path.h"

#include "internal/wire/query.h"
#include "tesseracirra/errors.h"

namespace tessocli::tesseracirra {
namespace {

// Letters, digits, these sub-delimiters, ":" and "@" stay unescaped in a segment; "/", "?", "#"
// and "%" fall to the default and are escaped.
bool Unreserved(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-': case '_': case '.': case '~': case '$': case '&': case '+': case ':': case '=': case '@':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string PathEscape(std::string_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(segment.size());
  for (unsigned char c : segment) {
    if (Unreserved(c)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      // High nibble first, then low, so a space (0x20) becomes "%20".
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

Result<std::string> Path(std::string_view format, std::initializer_list<PathArg> args) {
  std::string path;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Once the arguments run out, any further "{}" is copied literally; surplus arguments are
    // ignored.
    if (format.compare(i, 2, "{}") == 0 && next != args.end()) {
      if (next->value == "." || next->value == "..") {
        return Fail(NewArgError(std::string(next->name), "cannot be a relative path segment"));
      }
      path += PathEscape(next->value);
      ++next;
      ++i;
    } else {
      path += format[i];
    }
  }
  return path;
}

Result<std::string> WithQuery(Result<std::string> path, const std::optional<wire::Ref>& options) {
  if (!path || !options) return path;
  return wire::AddQuery(*path, *options);
}

}  // namespace tessocli::tesseracirra
