#include "internal/address/address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tessocli::address {
namespace {

// Where each reading places the host, what refuses the address, and how it is
// sent: a raw "@" in the user part is escaped, every other byte kept.
TEST(Address, IsReadUpToTheAuthoritysLastAt) {
  struct Case {
    const char* address;
    Fault as_request;
    Fault as_credentials;
    const char* sent;
  };
  const Case cases[] = {
      {"http://admin:P@ssw0rd@corvane.internal:8080/", Fault::kNone, Fault::kNone,
       "http://admin:P%40ssw0rd@corvane.internal:8080/"},
      {"http://a@b:c@d@[::1]:1/x", Fault::kNone, Fault::kNone, "http://a%40b:c%40d@[::1]:1/x"},
      {"u:P@ss@127.0.0.1:1/", Fault::kNone, Fault::kNone, "u:P%40ss@127.0.0.1:1/"},
      {"//u:P@ss@h/", Fault::kNone, Fault::kNone, "//u:P%40ss@h/"},
      // A raw "/", "?" or "#" in the password ends the authority inside it.
      {"http://u:SE/SECRET@h.example/", Fault::kNoHost, Fault::kSplitPassword, "http://u:SE/SECRET@h.example/"},
      {"http://u:12/SECRET@h/", Fault::kNone, Fault::kSplitPassword, "http://u:12/SECRET@h/"},
      {"http://u:p@ss/SECRET@h/", Fault::kNone, Fault::kSplitPassword, "http://u:p@ss/SECRET@h/"},
      {"http://u:p?SECRET@h/", Fault::kNoHost, Fault::kSplitPassword, "http://u:p?SECRET@h/"},
      {"http://u:SECRET@[::1", Fault::kNoHost, Fault::kNoHost, "http://u:SECRET@[::1"},
      {"http://h:80x/", Fault::kNoHost, Fault::kNoHost, "http://h:80x/"},
      // An empty host is no host, with or without a user part or a port
      // (as a server address or a redirect's target): a library that skips
      // the empty authority would send to its path.
      {"http:///127.0.0.1:1/x/", Fault::kNoHost, Fault::kNoHost, "http:///127.0.0.1:1/x/"},
      {"http://:1/", Fault::kNoHost, Fault::kNoHost, "http://:1/"},
      {"http://u:p@:1/", Fault::kNoHost, Fault::kNoHost, "http://u:p@:1/"},
      {"http://[]:1/", Fault::kNoHost, Fault::kNoHost, "http://[]:1/"},
      {"//", Fault::kNoHost, Fault::kNoHost, "//"},
      // An empty port is the scheme's own.
      {"http://127.0.0.1:/", Fault::kNone, Fault::kNone, "http://127.0.0.1:/"},
      {"http://[::1]:/", Fault::kNone, Fault::kNone, "http://[::1]:/"},
      {"http://u:p@h.example:/", Fault::kNone, Fault::kNone, "http://u:p@h.example:/"},
      // A value that starts with its path has no authority to place.
      {"/x/", Fault::kNone, Fault::kNone, "/x/"},
      // Ordinary addresses are sent as they are.
      {"http://user:pass@host:8080/api/", Fault::kNone, Fault::kNone, "http://user:pass@host:8080/api/"},
      {"https://host/users/a@b.com?x=1", Fault::kNone, Fault::kSplitPassword, "https://host/users/a@b.com?x=1"},
      {"http://u:p%40s@host:1/", Fault::kNone, Fault::kNone, "http://u:p%40s@host:1/"},
      {"http://u:/SECRET@h/", Fault::kNone, Fault::kSplitPassword, "http://u:/SECRET@h/"},
      {"http://[::1]:8080/", Fault::kNone, Fault::kNone, "http://[::1]:8080/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.address, Use::kRequest), c.as_request) << c.address;
    EXPECT_EQ(FaultOf(c.address, Use::kCredentials), c.as_credentials) << c.address;
    EXPECT_EQ(ForSending(c.address), c.sent) << c.address;
  }
}

// A URL built on a written address, then escaped for sending, is shown with
// the written address's start, only where that start is what was sent.
TEST(Address, AsWrittenRestoresTheStartThatSendingEscaped) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"http://a%40b:p@h:1/api/x", "http://a@b:p@h:1/", "http://a@b:p@h:1/api/x"},
      {"http://a%40b@h/x?q=a@b", "http://a@b@h/", "http://a@b@h/x?q=a@b"},
      {"http://a%40b:p@h:1/api/x", "", "http://a%40b:p@h:1/api/x"},
      {"http://a%40b:p@h:12/api/x", "http://a@b:p@h:1/", "http://a%40b:p@h:12/api/x"},
      {"http://other/x", "http://a@b:p@h/", "http://other/x"},
      {"http://a%40b:p@h/x", "http://a%40b:p@h/", "http://a%40b:p@h/x"},
  };
  for (const auto& [sent, written, shown] : cases) EXPECT_EQ(AsWritten(sent, written), shown) << sent;
}

// Where a client takes a base and where it builds requests on it, one check
// decides, the reason in plain words that quote nothing of the user part.
TEST(Address, ABaseIsRefusedForTheFirstReasonThatHolds) {
  struct Case {
    const char* base;
    std::optional<BaseRefusal::Kind> kind;
    const char* reason;
  };
  const Case cases[] = {
      {"http://u:p@h:1/api/", std::nullopt, ""},
      {"http://a@b:p@[::1]:1/", std::nullopt, ""},
      {"HTTPS://h/", std::nullopt, ""},
      {"http://h:/", std::nullopt, ""},
      {"http://u:p@10.9.8.7.nip.io:8080/api/", std::nullopt, ""},
      {"http://u:p?ss@h:1/", BaseRefusal::kSplitPassword, nullptr},
      {"http://u:p/ss@[::1]:1/", BaseRefusal::kSplitPassword, nullptr},
      {"http://u:S3 c@h/", BaseRefusal::kUnreadable,
       "its user or password holds a character that must be percent-encoded (a space as %20)"},
      {"http://u:S3äc@h/", BaseRefusal::kUnreadable,
       "its user or password holds a non-ASCII character that must be percent-encoded (each byte of its UTF-8 form "
       "as % and two hex digits)"},
      {"http://u<:S3c@h/", BaseRefusal::kUnreadable,
       "its user or password holds a character that a URL may hold only percent-encoded (as % and two hex digits)"},
      {"http://u:S3c%zz@h/", BaseRefusal::kUnreadable, "its user or password holds an invalid URL escape"},
      {"http://[::1/", BaseRefusal::kUnreadable, "missing ']' in host"},
      {"http://h%zz:99999/", BaseRefusal::kUnreadable, R"(invalid URL escape "%zz")"},
      {"//u s@h/", BaseRefusal::kMisspelt,
       "its user or password holds a character that must be percent-encoded (a space as %20)"},
      {"http://h/ x/", BaseRefusal::kMisspelt, R"(invalid character " " in path)"},
      {"http://h/%zz/", BaseRefusal::kMisspelt, R"(invalid URL escape "%zz")"},
      {"http://h/x%4/", BaseRefusal::kMisspelt, R"(invalid URL escape "%4/")"},
      {"http://[::g]/", BaseRefusal::kMisspelt, R"(invalid IPv6 address "[::g]" in host)"},
      {"http://[::1]x/", BaseRefusal::kMisspelt, R"(invalid port "x" after host)"},
      {"http://h:99999/", BaseRefusal::kMisspelt, R"(invalid port ":99999" after host)"},
      {"http://h:x/", BaseRefusal::kMisspelt, R"(invalid port ":x" after host)"},
      {"http://h!x/", BaseRefusal::kMisspelt, R"(invalid character "!" in host name)"},
      {"http://u:S3c@ho st/", BaseRefusal::kMisspelt, R"(invalid character " " in host name)"},
      {"http://127.0.0.1%2F:1/", BaseRefusal::kMisspelt, R"(invalid character "/" in host name)"},
      {"http://b%C3%BCcher.localhost:1/", BaseRefusal::kMisspelt,
       R"(invalid character "ü" in host name: write a name in another script in its ASCII form ("xn--..."))"},
      {"http://hö/", BaseRefusal::kMisspelt,
       R"(invalid character "ö" in host name: write a name in another script in its ASCII form ("xn--..."))"},
      {"http://h/\x1b[31m/", BaseRefusal::kMisspelt, R"(invalid character "\x1b" in path)"},
      {"http://h:1?x/", BaseRefusal::kNoTrailingSlash, ""},
      {"http://h/x#/", BaseRefusal::kNoTrailingSlash, ""},
      {"http:///127.0.0.1:1/x/", BaseRefusal::kNoHost, nullptr},
      {"http://[]:1/", BaseRefusal::kNoHost, nullptr},
      {"/x/", BaseRefusal::kNoScheme, "missing protocol scheme"},
      {"//h/", BaseRefusal::kNoScheme, "missing protocol scheme"},
      {"user:pw@127.0.0.1:1/x/", BaseRefusal::kNoScheme, "missing protocol scheme"},
      {"ftp://127.0.0.1:1/x/", BaseRefusal::kUnsupportedScheme, R"(unsupported protocol scheme "ftp")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    const auto refused = RefusalAsBase(c.base);
    EXPECT_EQ(refused ? std::optional(refused->kind) : std::nullopt, c.kind);
    if (refused && c.reason != nullptr) {
      EXPECT_EQ(refused->reason, c.reason);
    }
    // A base refused when it is taken gives the reason its requests would.
    if (refused && refused->kind == BaseRefusal::kUnreadable) {
      EXPECT_EQ(SpellingFault(c.base, Extent::kWhole), refused->reason);
    }
  }
}

// Requests are built on a base, and redirects followed, as RFC 3986 resolves
// a reference; nothing is decoded, so an escaped "/" stays in its segment.
TEST(Address, AReferenceIsResolvedAsTheRFCSays) {
  const std::string base = "http://a%40b:p@10.9.8.7.example:8/b/c/d;p?q";
  const std::pair<const char*, const char*> cases[] = {
      {"g", "http://a%40b:p@10.9.8.7.example:8/b/c/g"},
      {"./g/", "http://a%40b:p@10.9.8.7.example:8/b/c/g/"},
      {"/g", "http://a%40b:p@10.9.8.7.example:8/g"},
      {"//g", "http://g"},
      {"?y", "http://a%40b:p@10.9.8.7.example:8/b/c/d;p?y"},
      {"g?y#s", "http://a%40b:p@10.9.8.7.example:8/b/c/g?y#s"},
      {"", "http://a%40b:p@10.9.8.7.example:8/b/c/d;p?q"},
      {"../../../g", "http://a%40b:p@10.9.8.7.example:8/g"},
      {"g/../h/%2F/./i", "http://a%40b:p@10.9.8.7.example:8/b/c/h/%2F/i"},
      {"HTTPS://other.example:1/x/../y", "HTTPS://other.example:1/y"},
  };
  for (const auto& [reference, resolved] : cases) {
    EXPECT_FALSE(ReferenceFault(reference)) << reference;
    EXPECT_EQ(Resolve(base, reference), resolved) << reference;
  }
  // A base with an authority but no path merges as if its path were "/"; one
  // whose path has no "/" lends none of it.
  EXPECT_EQ(Resolve("http://h.example?q", "g/./x"), "http://h.example/g/x");
  EXPECT_EQ(Resolve("urn:a", "g?y"), "urn:g?y");
  EXPECT_EQ(ReferenceFault("x y"), R"(invalid character " " in path)");
  EXPECT_EQ(ReferenceFault("http://h:99999/"), R"(invalid port ":99999" after host)");
  EXPECT_EQ(ReferenceFault("/a?b%zz"), R"(invalid URL escape "%zz")");
}

TEST(Address, ATextHasAnAuthorityOnlyAfterASchemeOrALeadingDoubleSlash) {
  EXPECT_FALSE(Read("user:pass@host", Form::kText));
  EXPECT_EQ(Read("user:pass@host", Form::kAddress)->at, 9u);
  EXPECT_EQ(Read("see http://u:p@h/", Form::kText)->begin, 11u);
  EXPECT_EQ(Read("//u:p@h/", Form::kText)->at, 5u);
}

}  // namespace
}  // namespace tessocli::address
