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

// The proxy URL for a request to url, as lookup's variables name it; empty
// when the request goes directly. NO_PROXY entries are separated by commas:
// "*" (every host), an IP address, a CIDR block, or a host name that also
// covers its subdomains (".name" or "*.name" covers the subdomains only),
// each optionally with ":port".
std::string ProxyFor(std::string_view url, const EnvLookup& lookup);

// ProxyFor over the process's environment.
std::string ProxyFromEnvironment(std::string_view url);

}  // namespace tessocli::http
