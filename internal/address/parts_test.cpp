#include "internal/address/parts.h"

#include "internal/address/address.h"

#include <gtest/gtest.h>

namespace tessocli::address {
namespace {

// What the sending side takes from the reading: the scheme only before
// "://", the user part to the authority's last "@", a host never empty, and
// the request target: "/" for an empty path, an empty query's "?" kept, a
// fragment left out.
TEST(Parts, AreThePlacesTheReadingFinds) {
  struct Case {
    const char* address;
    const char* scheme;
    std::optional<std::string> user, password;
    const char* host;
    const char* port;
    const char* without_user;
    const char* target;
    const char* origin_form;
  };
  const Case cases[] = {
      {"http://admin:P%40ss@w0rd@corvane.internal:8080/x?y#z", "http", "admin", "P%40ss@w0rd", "corvane.internal",
       "8080", "http://corvane.internal:8080/x?y#z", "/x?y", "/x?y"},
      {"user:S3cR3t@127.0.0.1:1/x/", "", "user", "S3cR3t", "127.0.0.1", "1", "127.0.0.1:1/x/", "/x/", "/x/"},
      {"HTTP://[::1]:8?q", "HTTP", std::nullopt, std::nullopt, "[::1]", "8", "HTTP://[::1]:8?q", "?q", "/?q"},
      {"//u@h", "", "u", std::nullopt, "h", "", "//h", "", "/"},
      {"http://:@h/", "http", "", "", "h", "", "http://h/", "/", "/"},
      {"http://h?", "http", std::nullopt, std::nullopt, "h", "", "http://h?", "?", "/?"},
      {"http://h/a;?#f?", "http", std::nullopt, std::nullopt, "h", "", "http://h/a;?#f?", "/a;?", "/a;?"},
      {"http://h/./a/..#?", "http", std::nullopt, std::nullopt, "h", "", "http://h/./a/..#?", "/./a/..", "/./a/.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto parts = PartsOf(c.address);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, c.scheme);
    EXPECT_EQ(parts->user, c.user);
    EXPECT_EQ(parts->password, c.password);
    EXPECT_EQ(parts->host, c.host);
    EXPECT_EQ(parts->port, c.port);
    EXPECT_EQ(parts->without_user, c.without_user);
    EXPECT_EQ(parts->target, c.target);
    EXPECT_EQ(OriginForm(*parts), c.origin_form);
  }
  for (const char* no_host : {"http:///127.0.0.1:1/", "http://u:p@/x", "http://u:SE/CRET@h/", "http://[]/"}) {
    EXPECT_FALSE(PartsOf(no_host)) << no_host;
  }
}

// RFC 3986: a host is an IPv4 address only when all of it is one; any other
// host not in brackets is a name, which runs to the port's ":" and the
// authority's end, whatever it starts with. The port after the host is the
// one a request goes to, an empty one the scheme's.
TEST(Parts, AHostIsAnIPv4AddressOnlyWhenAllOfItIsOne) {
  struct Case {
    const char* address;
    const char* host;
    HostKind kind;
    const char* port;  // as PortOf gives it
    bool well_spelt;
  };
  const Case cases[] = {
      {"http://10.9.8.7/", "10.9.8.7", HostKind::kIPv4, "80", true},
      {"http://255.255.255.255:1/", "255.255.255.255", HostKind::kIPv4, "1", true},
      {"http://10.9.8.7.nip.io:8080/api/", "10.9.8.7.nip.io", HostKind::kName, "8080", true},
      {"http://1.2.3.4.example.com/", "1.2.3.4.example.com", HostKind::kName, "80", true},
      {"http://127.0.0.1x:1/", "127.0.0.1x", HostKind::kName, "1", true},
      {"http://127.0.0.1.:1/", "127.0.0.1.", HostKind::kName, "1", true},
      {"https://1.2.3.4-/", "1.2.3.4-", HostKind::kName, "443", true},
      {"http://256.1.1.1/", "256.1.1.1", HostKind::kName, "80", true},
      {"http://01.2.3.4/", "01.2.3.4", HostKind::kName, "80", true},
      {"http://1.2.3/", "1.2.3", HostKind::kName, "80", true},
      {"http://1.2.3.4.5/", "1.2.3.4.5", HostKind::kName, "80", true},
      {"http://u:p@127.0.0.1%2F:1/", "127.0.0.1%2F", HostKind::kName, "1", false},
      {"http://[::1]:/", "[::1]", HostKind::kIPv6, "80", true},
      {"https://[fe80::1%25eth0]/", "[fe80::1%25eth0]", HostKind::kIPv6, "443", true},
      {"https://h:/x", "h", HostKind::kName, "443", true},
      {"http://h:99999/", "h", HostKind::kName, "99999", false},
      {"http://h:0080/", "h", HostKind::kName, "0080", true},
      {"http://bücher.localhost/", "bücher.localhost", HostKind::kName, "80", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const auto parts = PartsOf(c.address);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->host, c.host);
    EXPECT_EQ(parts->host_kind, c.kind);
    EXPECT_EQ(PortOf(*parts), c.port);
    EXPECT_EQ(!SpellingFault(c.address, Extent::kAuthority), c.well_spelt);
  }
}

TEST(Parts, DecodingKeepsWhatIsNoValidEscape) {
  EXPECT_EQ(Decoded("P%40ss%3a%zz%4"), "P@ss:%zz%4");
  EXPECT_EQ(Decoded("%0A%0d%00%"), std::string("\n\r\0%", 4));
}

}  // namespace
}  // namespace tessocli::address
