#pragma once
// Whether each part the reading places is spelt so that the transport's
// library reads it as the reading does: the reasons, in the program's own
// words, quote no character of a user part.

#include <optional>
#include <string>
#include <string_view>

namespace tessocli::address::spelling {

// "user:password", as written before the authority's last "@".
std::optional<std::string> UserPartFault(std::string_view user_part);

// "host", "host:port", "[address]" or "[address]:port"; an empty host is no
// fault here (whoever needs a host says so).
std::optional<std::string> HostAndPortFault(std::string_view host_and_port);

// "user:password@host:port", the user part (up to the last "@") optional:
// UserPartFault, then HostAndPortFault.
std::optional<std::string> AuthorityFault(std::string_view authority);

// What follows the authority: the path, then any "?query" and "#fragment".
std::optional<std::string> PathFault(std::string_view rest);

// "http", "git+ssh": a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(std::string_view text);

}  // namespace tessocli::address::spelling
