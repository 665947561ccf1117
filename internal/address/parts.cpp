#include "internal/address/parts.h"

#include <algorithm>
#include <cctype>

#include "internal/address/address.h"

namespace tessocli::address {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "host", "host:port", "[address]" or "[address]:port", which the reading
// already found well formed.
void SplitHostAndPort(std::string_view text, Parts& parts) {
  const std::size_t colon = text.starts_with('[') ? text.find(':', text.find(']')) : text.find(':');
  parts.host = std::string(text.substr(0, colon));
  if (colon != std::string_view::npos) parts.port = std::string(text.substr(colon + 1));
}

// Four decimal octets, each 0 to 255 without a leading zero, and nothing else.
bool IsIPv4(std::string_view host) {
  for (int octet = 0; octet < 4; ++octet) {
    if (octet > 0) {
      if (!host.starts_with('.')) return false;
      host.remove_prefix(1);
    }
    std::size_t digits = 0;
    int value = 0;
    while (digits < host.size() && digits < 4 && host[digits] >= '0' && host[digits] <= '9') {
      value = value * 10 + (host[digits] - '0');
      ++digits;
    }
    if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && host.front() == '0')) return false;
    host.remove_prefix(digits);
  }
  return host.empty();
}

HostKind KindOf(std::string_view host) {
  if (host.starts_with('[')) return HostKind::kIPv6;
  return IsIPv4(host) ? HostKind::kIPv4 : HostKind::kName;
}

}  // namespace

std::optional<Parts> PartsOf(std::string_view address) {
  const auto authority = Read(address, Form::kAddress);
  if (!authority->host_reads) return std::nullopt;
  Parts parts;
  if (authority->begin >= 3 && address.substr(authority->begin - 3, 3) == "://") {
    parts.scheme = std::string(address.substr(0, authority->begin - 3));
  }
  std::size_t host_begin = authority->begin;
  if (authority->at != kNone) {
    const std::string_view user = address.substr(authority->begin, authority->at - authority->begin);
    const std::size_t colon = user.find(':');
    parts.user = std::string(user.substr(0, colon));
    if (colon != std::string_view::npos) parts.password = std::string(user.substr(colon + 1));
    host_begin = authority->at + 1;
  }
  SplitHostAndPort(address.substr(host_begin, authority->end - host_begin), parts);
  if (parts.host.empty()) return std::nullopt;
  parts.host_kind = KindOf(parts.host);
  parts.without_user = std::string(address.substr(0, authority->begin)) + std::string(address.substr(host_begin));
  const std::string_view rest = address.substr(authority->end);
  parts.target = std::string(rest.substr(0, rest.find('#')));
  return parts;
}

std::string SchemeOf(const Parts& parts) {
  std::string scheme = parts.scheme;
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme;
}

std::string PortOf(const Parts& parts) {
  if (!parts.port.empty()) return parts.port;
  const std::string scheme = SchemeOf(parts);
  return scheme == "https" ? "443" : scheme == "http" ? "80" : "";
}

std::string OriginForm(const Parts& parts) {
  const std::string_view target = parts.target;
  return target.empty() || target.starts_with('?') ? "/" + parts.target : parts.target;
}

std::string Decoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
    if (low < 0) {
      decoded += text[i];
      continue;
    }
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

}  // namespace tessocli::address
