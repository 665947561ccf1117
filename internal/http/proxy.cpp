#include "internal/http/proxy.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "internal/address/parts.h"
#include "internal/http/message.h"

namespace tessocli::http {
// Named, so that its helpers keep apart from those of the other files of a
// unity build.
namespace proxy_rules {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// An IPv4 address is kept as such, also when written as an IPv4-mapped IPv6 one.
struct Address {
  int family = 0;
  std::array<unsigned char, 16> bytes{};
  int Bits() const { return family == AF_INET ? 32 : 128; }
  bool operator==(const Address&) const = default;
};

std::optional<Address> ParseAddress(const std::string& text) {
  Address address;
  if (inet_pton(AF_INET, text.c_str(), address.bytes.data()) == 1) {
    address.family = AF_INET;
    return address;
  }
  if (inet_pton(AF_INET6, text.c_str(), address.bytes.data()) != 1) return std::nullopt;
  address.family = AF_INET6;
  constexpr std::array<unsigned char, 12> kMapped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(kMapped.begin(), kMapped.end(), address.bytes.begin())) {
    Address v4{.family = AF_INET};
    std::copy_n(address.bytes.begin() + 12, 4, v4.bytes.begin());
    return v4;
  }
  return address;
}

bool IsLoopback(const std::string& host) {
  if (host == "localhost") return true;
  auto address = ParseAddress(host);
  if (!address) return false;
  if (address->family == AF_INET) return address->bytes[0] == 127;
  return *address == *ParseAddress("::1");
}

// "address/bits" holds address.
bool InBlock(const Address& address, std::string_view block) {
  auto slash = block.find('/');
  auto network = ParseAddress(std::string(block.substr(0, slash)));
  int bits = -1;
  std::string_view count = block.substr(slash + 1);
  auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), bits);
  if (!network || error != std::errc() || end != count.data() + count.size() || network->family != address.family ||
      bits < 0 || bits > network->Bits()) {
    return false;
  }
  for (int bit = 0; bit < bits; ++bit) {
    const unsigned char mask = static_cast<unsigned char>(0x80 >> (bit % 8));
    if ((address.bytes[bit / 8] & mask) != (network->bytes[bit / 8] & mask)) return false;
  }
  return true;
}

struct Target {
  std::string scheme;
  std::string host;  // lower case, an IPv6 address without brackets
  std::string port;  // the scheme's port when the URL names none
};

std::optional<Target> ParseTarget(std::string_view url) {
  auto parts = address::PartsOf(url);
  if (!parts) return std::nullopt;
  std::string_view host = parts->host;
  if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
  return Target{.scheme = address::SchemeOf(*parts),
                .host = AsciiLower(address::Decoded(host)),
                .port = address::PortOf(*parts)};
}

// One NO_PROXY entry, already trimmed and in lower case.
bool EntryCovers(std::string_view entry, const Target& target) {
  const auto address = ParseAddress(target.host);
  if (entry.find('/') != std::string_view::npos) return address && InBlock(*address, entry);
  std::string_view host = entry;
  std::string_view port;
  if (entry.starts_with('[')) {
    auto close = entry.find(']');
    if (close == std::string_view::npos) return false;
    host = entry.substr(1, close - 1);
    if (entry.substr(close + 1).starts_with(':')) port = entry.substr(close + 2);
  } else if (std::count(entry.begin(), entry.end(), ':') == 1) {
    host = entry.substr(0, entry.find(':'));
    port = entry.substr(entry.find(':') + 1);
  }
  if (!port.empty() && port != target.port) return false;
  if (auto entry_address = ParseAddress(std::string(host))) return address && *address == *entry_address;
  if (host.starts_with("*.")) host.remove_prefix(1);
  if (host.empty()) return false;
  // "name" covers itself and its subdomains; ".name" its subdomains only.
  if (!host.starts_with('.') && target.host == host) return true;
  const std::string suffix = host.starts_with('.') ? std::string(host) : "." + std::string(host);
  return target.host.ends_with(suffix);
}

bool Bypassed(std::string_view no_proxy, const Target& target) {
  while (!no_proxy.empty()) {
    auto comma = no_proxy.find(',');
    const std::string entry = AsciiLower(Trim(no_proxy.substr(0, comma)));
    no_proxy = comma == std::string_view::npos ? std::string_view() : no_proxy.substr(comma + 1);
    if (entry == "*" || (!entry.empty() && EntryCovers(entry, target))) return true;
  }
  return false;
}

Proxy FirstSet(const EnvLookup& lookup, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (std::string value = lookup(name); !value.empty()) return {std::string(name), std::move(value)};
  }
  return {};
}

}  // namespace
}  // namespace proxy_rules

Proxy ProxyFor(std::string_view url, const EnvLookup& lookup) {
  using namespace proxy_rules;
  auto target = ParseTarget(url);
  if (!target || IsLoopback(target->host)) return {};
  Proxy proxy;
  if (target->scheme == "https") {
    proxy = FirstSet(lookup, {"HTTPS_PROXY", "https_proxy"});
  } else if (target->scheme == "http") {
    // A program run as CGI finds a request's "Proxy" header in HTTP_PROXY:
    // there only the lower-case spelling is the operator's.
    proxy = lookup("REQUEST_METHOD").empty() ? FirstSet(lookup, {"HTTP_PROXY", "http_proxy"})
                                             : FirstSet(lookup, {"http_proxy"});
  }
  if (proxy.url.empty() || Bypassed(FirstSet(lookup, {"NO_PROXY", "no_proxy"}).url, *target)) return {};
  return proxy;
}

Proxy ProxyFromEnvironment(std::string_view url) {
  return ProxyFor(url, [](std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::string(value) : std::string();
  });
}

}  // namespace tessocli::http
