#include "internal/address/spelling.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "internal/address/parts.h"
#include "internal/utf8/utf8.h"

namespace tessocli::address::spelling {
namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsUnreserved(char c) { return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsSubDelim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

bool IsEscapeAt(std::string_view text, std::size_t i) {
  return i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
}

// text in double quotes, control characters and stray bytes escaped, so
// that a reason cannot carry a terminal's control sequence.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    const auto decoded = utf8::Decode(text, i);
    if (decoded && byte >= 0x80 && decoded->code_point >= 0xA0) {
      out.append(text.substr(i, decoded->size));
      i += decoded->size;
      continue;
    }
    if (byte < 0x20 || byte >= 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      if (byte == '"' || byte == '\\') out += '\\';
      out += static_cast<char>(byte);
    }
    ++i;
  }
  return out + "\"";
}

// The character at text[i], all of its UTF-8 sequence, quoted.
std::string QuotedCharacterAt(std::string_view text, std::size_t i) {
  const auto decoded = utf8::Decode(text, i);
  return Quoted(text.substr(i, decoded ? decoded->size : 1));
}

// The escape "%" starts at text[i], as far as the text holds it.
std::string BadEscapeAt(std::string_view text, std::size_t i) {
  return "invalid URL escape " + Quoted(text.substr(i, 3));
}

// "[::1]", "[fe80::1%25eth0]": an IPv6 address, with an optional zone.
bool IsIPv6Literal(std::string_view inside) {
  std::size_t zone = inside.find('%');
  if (zone != std::string_view::npos) {
    const std::string_view name = inside.substr(zone);
    const std::size_t skip = name.starts_with("%25") ? 3 : 1;
    if (name.size() <= skip) return false;
  }
  unsigned char bytes[16];
  return inet_pton(AF_INET6, std::string(inside.substr(0, zone)).c_str(), bytes) == 1;
}

// ":" and digits naming a port up to 65535 (leading zeros allowed), or
// nothing; an empty port (":" alone) means the scheme's own.
std::optional<std::string> PortFault(std::string_view port) {
  if (port.empty()) return std::nullopt;
  std::string_view digits = port.substr(1);
  bool valid = port.front() == ':' && std::all_of(digits.begin(), digits.end(), IsDigit);
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  valid = valid && digits.size() <= 5 && (digits.empty() || std::stoul(std::string(digits)) <= 65535);
  if (valid) return std::nullopt;
  return "invalid port " + Quoted(port) + " after host";
}

// A name as resolvers and the transport take it, once its escapes are
// decoded: letters, digits, "-", ".", "_" and "~". A name in another script
// is sent only in its ASCII form. Its reading needs only escapes it can decode.
std::optional<std::string> NameFault(std::string_view name, Scope scope) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '%' && !IsEscapeAt(name, i)) return BadEscapeAt(name, i);
  }
  if (scope == Scope::kReading) return std::nullopt;
  const std::string decoded = Decoded(name);
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (IsUnreserved(decoded[i])) continue;
    const std::string what = "invalid character " + QuotedCharacterAt(decoded, i) + " in host name";
    if (static_cast<unsigned char>(decoded[i]) < 0x80) return what;
    return what + ": write a name in another script in its ASCII form (\"xn--...\")";
  }
  return std::nullopt;
}

// Why a user part cannot hold c raw: the kind of character, and how to
// escape it. The reason quotes neither, as c may sit in the password.
std::string UnescapedInUserPart(char c) {
  const std::string holds = "its user or password holds ";
  if (c == ' ') return holds + "a character that must be percent-encoded (a space as %20)";
  if (static_cast<unsigned char>(c) >= 0x80) {
    return holds +
           "a non-ASCII character that must be percent-encoded (each byte of its UTF-8 form as % and two hex digits)";
  }
  return holds + "a character that a URL may hold only percent-encoded (as % and two hex digits)";
}

}  // namespace

bool IsScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsAlnum(c) || c == '+' || c == '-' || c == '.'; });
}

std::optional<std::string> UserPartFault(std::string_view user_part) {
  for (std::size_t i = 0; i < user_part.size(); ++i) {
    const char c = user_part[i];
    if (c == '%') {
      if (!IsEscapeAt(user_part, i)) return "its user or password holds an invalid URL escape";
      i += 2;
      continue;
    }
    // A raw "@" is the reading's to escape: the user part runs to the last one.
    if (IsUnreserved(c) || IsSubDelim(c) || c == ':' || c == '@') continue;
    return UnescapedInUserPart(c);
  }
  return std::nullopt;
}

std::optional<std::string> HostAndPortFault(std::string_view host_and_port, Scope scope) {
  if (host_and_port.starts_with('[')) {
    const std::size_t close = host_and_port.find(']');
    if (close == std::string_view::npos) return "missing ']' in host";
    if (scope == Scope::kReading) return std::nullopt;
    const std::string_view inside = host_and_port.substr(1, close - 1);
    if (!inside.empty() && !IsIPv6Literal(inside)) {
      return "invalid IPv6 address " + Quoted(host_and_port.substr(0, close + 1)) + " in host";
    }
    const std::string_view rest = host_and_port.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return "invalid port " + Quoted(rest) + " after host";
    return PortFault(rest);
  }
  const std::size_t colon = std::min(host_and_port.find(':'), host_and_port.size());
  if (auto fault = NameFault(host_and_port.substr(0, colon), scope)) return fault;
  if (scope == Scope::kReading) return std::nullopt;
  return PortFault(host_and_port.substr(colon));
}

std::optional<std::string> AuthorityFault(std::string_view authority, Scope scope) {
  const std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) {
    if (auto fault = UserPartFault(authority.substr(0, at))) return fault;
  }
  return HostAndPortFault(authority.substr(at == std::string_view::npos ? 0 : at + 1), scope);
}

std::optional<std::string> PathFault(std::string_view rest) {
  std::string_view part = "path";
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '%') {
      if (!IsEscapeAt(rest, i)) return BadEscapeAt(rest, i);
      i += 2;
      continue;
    }
    if (c == '?' && part == "path") {
      part = "query";
      continue;
    }
    if (c == '#' && part != "fragment") {
      part = "fragment";
      continue;
    }
    if (IsUnreserved(c) || IsSubDelim(c) || c == ':' || c == '@' || c == '/' || (c == '?' && part != "path")) {
      continue;
    }
    return "invalid character " + QuotedCharacterAt(rest, i) + " in " + std::string(part);
  }
  return std::nullopt;
}

}  // namespace tessocli::address::spelling
