#pragma once
// Text forms that the program's messages share with the service's other tools:
// "%q" quoting, the "%v" form of lists, and URLs with their passwords hidden.

#include <string>
#include <string_view>
#include <vector>

namespace tessocli::errors {

// Double-quoted with backslash escapes: \a \b \f \n \r \t \v \\ \", other
// control and non-printable characters as \xNN, \uNNNN or \UNNNNNNNN; printable
// UTF-8 is kept as it is; bytes of invalid UTF-8 become \xNN.
std::string Quote(std::string_view text);

// "[a b c]": the elements separated by single blanks inside brackets.
std::string List(const std::vector<std::string>& items);

// The URL as messages show it: a password in its user information becomes
// "***" ("http://user:***@host/"), whatever characters it holds. The password
// ends at the authority's last "@" when a plain host[:port] follows it (the
// reading of internal/address); when not, it may hold "/", "?" or "#" and ends
// at the text's last "@". Text without user information, or with neither
// "://" nor a leading "//", is returned as it is.
std::string RedactedURL(std::string_view url);

// As RedactedURL, for a value known to carry a password wherever it is (a
// proxy, the server's address, a request's URL built from it): without a
// scheme, the user information starts at the value's start
// ("u:***@host:1/").
std::string RedactedAddress(std::string_view address);

// As RedactedAddress, for a value that carries credentials itself (the
// server's address as set, a proxy): there an "@" after the authority can only
// come from a password whose raw "/", "?" or "#" cut the authority short, so
// the password runs to the value's last "@" ("http://u:12/x@h/" as
// "http://u:***@h/"). Where such a value has no ":" ending a user name inside
// its authority, its user part may be a token: all of it up to the last "@"
// is hidden ("http://t/x@h/" as "http://***@h/").
std::string RedactedCredentialAddress(std::string_view address);

}  // namespace tessocli::errors
