#include "internal/address/parts.h"

#include <gtest/gtest.h>

namespace tessocli::address {
namespace {

// What the sending side takes from the reading: the scheme only before
// "://", the user part to the authority's last "@", a host never empty.
TEST(Parts, AreThePlacesTheReadingFinds) {
  struct Case {
    const char* address;
    const char* scheme;
    std::optional<std::string> user, password;
    const char* host;
    const char* port;
    const char* without_user;
    const char* target;
  };
  const Case cases[] = {
      {"http://admin:P%40ss@w0rd@corvane.internal:8080/x?y#z", "http", "admin", "P%40ss@w0rd", "corvane.internal",
       "8080", "http://corvane.internal:8080/x?y#z", "/x?y"},
      {"user:S3cR3t@127.0.0.1:1/x/", "", "user", "S3cR3t", "127.0.0.1", "1", "127.0.0.1:1/x/", "/x/"},
      {"HTTP://[::1]:8?q", "HTTP", std::nullopt, std::nullopt, "[::1]", "8", "HTTP://[::1]:8?q", "?q"},
      {"//u@h", "", "u", std::nullopt, "h", "", "//h", ""},
      {"http://:@h/", "http", "", "", "h", "", "http://h/", "/"},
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
  }
  for (const char* no_host : {"http:///127.0.0.1:1/", "http://u:p@/x", "http://u:SE/CRET@h/", "http://h:/"}) {
    EXPECT_FALSE(PartsOf(no_host)) << no_host;
  }
}

TEST(Parts, DecodingKeepsWhatIsNoValidEscape) {
  EXPECT_EQ(Decoded("P%40ss%3a%zz%4"), "P@ss:%zz%4");
  EXPECT_EQ(Decoded("%0A%0d%00%"), std::string("\n\r\0%", 4));
}

}  // namespace
}  // namespace tessocli::address
