#include "internal/errors/gofmt.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "internal/address/address.h"
#include "internal/utf8/utf8.h"

namespace tessocli::errors {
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

// The user information "user:password@" of an address: text[begin, at], of
// which text[hidden, at) is hidden (the password, or all of it).
struct UserInformation {
  std::size_t begin;
  std::size_t hidden;
  std::size_t at;
};

// The user information with a password, as the address reading places it.
// Where that reading finds no host after the user part, or (for a value that
// carries credentials) an "@" after the authority, a password holding "/",
// "?" or "#" may have cut the authority short: the user information then runs
// on to the text's last "@", hiding too much rather than part of a password.
// Such a value that carries credentials shows its user name only where a ":"
// ends it inside the authority as read: without one the user part may be a
// token, hidden whole.
std::optional<UserInformation> FindPassword(std::string_view text, address::Form form, bool credentials) {
  const auto authority = address::Read(text, form);
  if (!authority) return std::nullopt;
  // "u:" reads as a host with an empty port; before a later "@" it may as well
  // be a user whose password began with a "/".
  const bool empty_port = authority->end > authority->begin && text[authority->end - 1] == ':';
  const bool placed = authority->host_reads && !((credentials || empty_port) && authority->at_follows);
  const std::size_t at = placed ? authority->at : text.rfind('@');
  if (at == std::string_view::npos || at < authority->begin) return std::nullopt;
  const std::size_t colon = text.find(':', authority->begin);
  if (credentials && !placed && colon >= std::min(at, authority->end)) {
    return UserInformation{authority->begin, authority->begin, at};
  }
  if (colon > at) return std::nullopt;  // a user without a password
  return UserInformation{authority->begin, colon + 1, at};
}

std::optional<UserInformation> FindPasswordInAddress(std::string_view address) {
  return FindPassword(address, address::Form::kAddress, false);
}

std::string Hidden(std::string_view url, const std::optional<UserInformation>& user) {
  if (!user) return std::string(url);
  return std::string(url.substr(0, user->hidden)) + "***" + std::string(url.substr(user->at));
}

}  // namespace

std::string RedactedURL(std::string_view url) { return Hidden(url, FindPassword(url, address::Form::kText, false)); }

std::string RedactedAddress(std::string_view address) { return Hidden(address, FindPasswordInAddress(address)); }

std::string RedactedCredentialAddress(std::string_view address) {
  return Hidden(address, FindPassword(address, address::Form::kAddress, true));
}

}  // namespace tessocli::errors
