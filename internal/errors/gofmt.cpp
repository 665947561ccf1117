#include "internal/errors/gofmt.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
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
// password between colon and at.
struct UserInformation {
  std::size_t begin;
  std::size_t colon;
  std::size_t at;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "host", "host:port" or "[address]" with or without ":port", the port all
// digits: an authority's end that the URL parse reads without doubt.
bool IsHostAndPort(std::string_view text) {
  std::string_view port;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view rest = text.substr(close + 1);
    if (rest.empty()) return true;
    if (rest.front() != ':') return false;
    port = rest.substr(1);
  } else {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return true;
    port = text.substr(colon + 1);
  }
  return !port.empty() && std::all_of(port.begin(), port.end(), IsDigit);
}

// The user information of the authority that starts at begin; none when it
// holds no password. The authority ends at the first "/?#" unless what it
// leaves for the host is no host[:port]: then a password holding "/", "?" or
// "#" may have cut it short, and the user information runs on to the last
// "@" of the text (hiding too much rather than part of a password).
std::optional<UserInformation> FindPassword(std::string_view url, std::size_t begin) {
  const std::string_view authority = url.substr(begin, url.find_first_of("/?#", begin) - begin);
  const std::size_t last_at = authority.rfind('@');
  const std::size_t host = last_at == std::string_view::npos ? 0 : last_at + 1;
  std::size_t at = url.rfind('@');
  if (IsHostAndPort(authority.substr(host))) {
    at = last_at == std::string_view::npos ? last_at : begin + last_at;
  }
  if (at == std::string_view::npos || at < begin) return std::nullopt;
  const std::size_t colon = url.find(':', begin);
  if (colon > at) return std::nullopt;  // a user without a password
  return UserInformation{begin, colon, at};
}

// "http", "git+ssh": a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

// A text that may be no URL at all has user information only after a "://".
std::optional<UserInformation> FindPasswordInText(std::string_view text) {
  const std::size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  return FindPassword(text, scheme_end + 3);
}

// An address (a proxy, the server's) without a scheme starts with its
// authority, as the transport reads it.
std::optional<UserInformation> FindPasswordInAddress(std::string_view address) {
  const std::size_t scheme_end = address.find("://");
  const bool has_scheme = scheme_end != std::string_view::npos && IsScheme(address.substr(0, scheme_end));
  return FindPassword(address, has_scheme ? scheme_end + 3 : 0);
}

std::string Hidden(std::string_view url, const std::optional<UserInformation>& user) {
  if (!user) return std::string(url);
  return std::string(url.substr(0, user->colon + 1)) + "***" + std::string(url.substr(user->at));
}

}  // namespace

std::string RedactedURL(std::string_view url) { return Hidden(url, FindPasswordInText(url)); }

std::string RedactedAddress(std::string_view address) { return Hidden(address, FindPasswordInAddress(address)); }

std::string HidePasswordOf(std::string_view address, std::string_view text) {
  const auto user = FindPasswordInAddress(address);
  if (!user) return std::string(text);
  const std::string_view shown = address.substr(user->begin, user->at + 1 - user->begin);
  const std::string hidden = std::string(address.substr(user->begin, user->colon + 1 - user->begin)) + "***@";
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
