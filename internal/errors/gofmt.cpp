#include "internal/errors/gofmt.h"

#include <fmt/core.h>

#include <optional>

#include "internal/utf8/utf8.h"

namespace tessocli::gofmt {
namespace {

// Printable as the quoting rules see it: graphic characters and the ASCII blank;
// other spaces, format characters and C1 controls are escaped.
bool IsPrintable(char32_t r) {
  if (r < 0x20 || r == 0x7F) return false;
  if (r < 0x7F) return true;
  if (r < 0xA1) return false;  // C1 controls and the no-break space
  switch (r) {
    case 0xAD: case 0x1680: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return false;
    default:
      break;
  }
  if (r >= 0x2000 && r <= 0x200F) return false;
  if (r >= 0x2028 && r <= 0x202E) return false;
  if (r >= 0x2060 && r <= 0x206F) return false;
  if (r >= 0xFFF9 && r <= 0xFFFB) return false;
  if ((r & 0xFFFE) == 0xFFFE) return false;  // noncharacters
  if (r >= 0xE000 && r <= 0xF8FF) return false;  // private use
  return true;
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    auto decoded = utf8::Decode(text, i);
    if (!decoded) {
      out += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    const auto [rune, length] = *decoded;
    switch (rune) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      default:
        if (IsPrintable(rune)) {
          out.append(text.substr(i, length));
        } else if (rune < 0x80) {
          out += fmt::format("\\x{:02x}", static_cast<unsigned>(rune));
        } else if (rune < 0x10000) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(rune));
        } else {
          out += fmt::format("\\U{:08x}", static_cast<unsigned>(rune));
        }
    }
    i += length;
  }
  out.push_back('"');
  return out;
}

std::string List(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push_back(' ');
    out += items[i];
  }
  out.push_back(']');
  return out;
}

namespace {

// The user information "user:password@" of a URL: url[begin, at] with the
// password between colon and at; none when the URL has no password.
struct UserInformation {
  std::size_t begin;
  std::size_t colon;
  std::size_t at;
};

std::optional<UserInformation> FindPassword(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  const std::size_t begin = scheme_end + 3;
  const std::string_view authority = url.substr(begin, url.find_first_of("/?#", begin) - begin);
  const std::size_t at = authority.rfind('@');
  const std::size_t colon = authority.find(':');
  if (at == std::string_view::npos || colon > at) return std::nullopt;
  return UserInformation{begin, begin + colon, begin + at};
}

}  // namespace

std::string RedactedURL(std::string_view url) {
  const auto user = FindPassword(url);
  if (!user) return std::string(url);
  return std::string(url.substr(0, user->colon + 1)) + "***" + std::string(url.substr(user->at));
}

std::string HidePasswordOf(std::string_view url, std::string_view text) {
  const auto user = FindPassword(url);
  if (!user) return std::string(text);
  const std::string_view shown = url.substr(user->begin, user->at + 1 - user->begin);
  const std::string hidden = std::string(url.substr(user->begin, user->colon + 1 - user->begin)) + "***@";
  std::string out;
  for (std::size_t from = 0;;) {
    const std::size_t found = text.find(shown, from);
    out.append(text.substr(from, found - from));
    if (found == std::string_view::npos) return out;
    out += hidden;
    from = found + shown.size();
  }
}

}  // namespace tessocli::gofmt
