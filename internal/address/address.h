#pragma once
// The one reading of an address that the program keeps, shows, compares and
// sends to: after "scheme://" (or a leading "//") the authority runs to the
// first "/", "?" or "#"; its user part runs to the authority's last "@"; what
// follows must be a host, never empty, with an optional numeric port (":"
// alone meaning the scheme's own). No URL library reads an address to send
// it: some take the longest IPv4-looking start of a host for the host.
// Libraries that read the user part up to its first "@", or skip an empty
// authority, would send a request elsewhere than a message says, so an
// address is written for sending with the user part's "@" escaped, and one
// this reading cannot place is refused.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessocli::address {

inline constexpr std::size_t kNone = std::string_view::npos;

// Positions in the address's text.
struct Authority {
  std::size_t begin = 0;     // the authority's first character
  std::size_t end = 0;       // the first "/", "?" or "#" after begin, or the text's size
  std::size_t at = kNone;    // the authority's last "@"; kNone without a user part
  bool host_reads = false;   // host, host:digits, [address] or [address]:digits follows the user part
                             // (the host not empty), or the value starts with its path
  bool at_follows = false;   // an "@" comes after the authority
};

// How a text is known to hold an address.
enum class Form {
  kText,     // any text (a header, a message): an authority only after "scheme://"
  kAddress,  // an address: also after a leading "//", and at the start when it has no scheme
};

// The authority of text; none when text holds no address in that form.
std::optional<Authority> Read(std::string_view text, Form form);

// What an address is used for, which decides what refuses it.
enum class Use {
  kRequest,     // a request's URL: its path may hold "@" (a user's name)
  kCredentials, // a value that carries credentials (the server's address, a proxy): an "@" after
                // the authority can only be a password whose raw "/", "?" or "#" cut it short
};

enum class Fault { kNone, kSplitPassword, kNoHost };

Fault FaultOf(std::string_view address, Use use);

// Why an address with that fault is refused, in words that quote none of it.
std::string_view Explain(Fault fault);

// How much of an address SpellingFault looks at.
enum class Extent {
  kAuthority,  // the user part, host and port (a proxy)
  kWhole,      // and the path, query and fragment
};

// Why the transport's library could read the address otherwise than the
// reading does, in plain words that quote nothing of its user part: an
// invalid escape, a character that must be percent-encoded (named by its
// kind in a user part: a space, a non-ASCII one, another), a "[" without
// "]", a port beyond 65535, a host name of other characters than letters,
// digits, "-", ".", "_" and "~" (a name in another script is sent only in
// its ASCII form). None when each part is well spelt.
std::optional<std::string> SpellingFault(std::string_view address, Extent extent);

// Why an address cannot be the base that a service's requests are built on,
// in the order the reasons are checked. Where a client takes the base and
// where it builds each request both ask this, so that both refuse the same
// values for the same reasons: the client refuses up to kUnreadable when it
// takes the base, the rest only when it builds a request on it.
struct BaseRefusal {
  enum Kind {
    kSplitPassword,    // named first: whatever is read of the rest comes from the cut
    kUnreadable,       // its authority cannot be taken apart: a user part that must be percent-encoded,
                       // an escape that is none, a "[" without "]" (for an address with "scheme://")
    kMisspelt,         // SpellingFault otherwise: a host name's characters, an IPv6 address, the port,
                       // the path, query and fragment
    kNoTrailingSlash,  // its path does not end with "/"
    kNoHost,
    kNoScheme,
    kUnsupportedScheme,  // only http and https are sent
  } kind;
  std::string reason;  // in words that quote none of the address; empty for kNoTrailingSlash
};
std::optional<BaseRefusal> RefusalAsBase(std::string_view address);

// The address as it is sent: the user part's "@" written as "%40", so that
// no library finds the host anywhere else. Only for an address without fault;
// every other address is returned as it is.
std::string ForSending(std::string_view address);

// sent (an address as ForSending writes it, or one built on it) with its
// start up to the authority's end spelled as in written, where sending written
// gives that start; else sent as it is. Messages show an address as its user
// wrote it, whatever was escaped for sending.
std::string AsWritten(std::string_view sent, std::string_view written);

// Why reference (a path to build a request on, a redirect's target) is no URI
// reference, in SpellingFault's words; none when it is one.
std::optional<std::string> ReferenceFault(std::string_view reference);

// reference resolved against base as RFC 3986 resolves a URI reference, both
// well spelt, base absolute; nothing of either is decoded or re-encoded.
std::string Resolve(std::string_view base, std::string_view reference);

}  // namespace tessocli::address
