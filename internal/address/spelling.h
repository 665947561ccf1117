#pragma once
// Whether each part the reading places is spelt so that the transport's
// library reads it as the reading does: the reasons, in the program's own
// words, quote no character of a user part.

#include <optional>
#include <string>
#include <string_view>

namespace tessocli::address::spelling {

// How much of an authority's spelling is checked. Whatever kReading finds
// comes before anything only kSending finds, so both give the same reason.
enum class Scope {
  kReading,  // what its reading takes apart: the user part, the host's escapes, a "[" closed by "]"
  kSending,  // and what the transport reads besides: a host name's characters, an IPv6 address, the port
};

// "user:password", as written before the authority's last "@".
std::optional<std::string> UserPartFault(std::string_view user_part);

// "host", "host:port", "[address]" or "[address]:port"; an empty host is no
// fault here (whoever needs a host says so).
std::optional<std::string> HostAndPortFault(std::string_view host_and_port, Scope scope = Scope::kSending);

// "user:password@host:port", the user part (up to the last "@") optional:
// UserPartFault, then HostAndPortFault.
std::optional<std::string> AuthorityFault(std::string_view authority, Scope scope = Scope::kSending);

// What follows the authority: the path, then any "?query" and "#fragment".
std::optional<std::string> PathFault(std::string_view rest);

// "http", "git+ssh": a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(std::string_view text);

}  // namespace tessocli::address::spelling
