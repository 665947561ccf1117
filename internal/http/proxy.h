#pragma once
// The proxy a request goes through, chosen from the environment the way
// operators know from other HTTP clients: HTTP_PROXY or http_proxy for http
// URLs, HTTPS_PROXY or https_proxy for https URLs (the upper-case spelling
// wins when both are set), minus the hosts that NO_PROXY or no_proxy names.
// Loopback addresses and localhost are always reached directly.

#include <functional>
#include <string>
#include <string_view>

namespace tessocli::http {

// The value of one environment variable; empty when unset.
using EnvLookup = std::function<std::string(std::string_view name)>;

// The proxy a request goes through, and the variable that named it.
struct Proxy {
  std::string variable;  // "HTTPS_PROXY", "http_proxy", ...; empty when the request goes directly
  std::string url;       // as the variable holds it; empty when the request goes directly
};

// The proxy for a request to url, as lookup's variables name it. The request's
// scheme and host are those the address reading (internal/address) places. NO_PROXY entries are separated by commas:
// "*" (every host), an IP address, a CIDR block, or a host name that also
// covers its subdomains (".name" or "*.name" covers the subdomains only),
// each optionally with ":port".
Proxy ProxyFor(std::string_view url, const EnvLookup& lookup);

// ProxyFor over the process's environment.
Proxy ProxyFromEnvironment(std::string_view url);

}  // namespace tessocli::http
