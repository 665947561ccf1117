#pragma once
// The places the reading of address.h finds in an address, for whoever sends
// by it: the transport hands its library the address without the user part,
// and the user and password as values of their own, so that no library reads
// the credentials, the scheme or the host anew.

#include <optional>
#include <string>
#include <string_view>

namespace tessocli::address {

// What a host is, by RFC 3986: an IPv4 address only where the whole host is
// one ("10.9.8.7.example" is a name), an IPv6 address in brackets, else a name.
enum class HostKind { kName, kIPv4, kIPv6 };

struct Parts {
  std::string scheme;                   // as written before "://"; empty when the address has none
  std::optional<std::string> user;      // as written; none without a user part
  std::optional<std::string> password;  // as written; none without a ":" in the user part
  std::string host;                     // as written, an IPv6 address in its brackets; never empty
  HostKind host_kind = HostKind::kName;
  std::string port;                     // digits; empty when the address names none, or ":" alone
  std::string without_user;             // the whole address, its user part and that part's "@" left out
  std::string target;                   // the path and query: from the authority's end to any "#"
};

// The parts of an address; none where the reading places no host, or an
// empty one ("http:///h/" names no host, whatever follows it). Whether each
// part is well spelt is FaultOf's and SpellingFault's to say.
std::optional<Parts> PartsOf(std::string_view address);

// The scheme in lower case ("HTTPS" is "https"); empty when the address has none.
std::string SchemeOf(const Parts& parts);

// The port a request goes to: the one named, else the scheme's own (443 for
// https, 80 for http, also after an empty ":"); empty for another scheme
// that names none.
std::string PortOf(const Parts& parts);

// The request target the address names, in origin form: its path as written
// ("/" when it has none), then the "?" with whatever query follows it, an
// empty one too, and nothing of a fragment. The request line carries it and
// the digest answer signs it, byte for byte.
std::string OriginForm(const Parts& parts);

// text with each valid percent escape decoded; "%", "%4" and "%zz" stay as
// they are, as a user part is read by the libraries that send it.
std::string Decoded(std::string_view text);

}  // namespace tessocli::address
