#include "internal/address/address.h"

#include <gtest/gtest.h>

#include <string>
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
      // Ordinary addresses are sent as they are.
      {"http://user:pass@host:8080/api/", Fault::kNone, Fault::kNone, "http://user:pass@host:8080/api/"},
      {"https://host/users/a@b.com?x=1", Fault::kNone, Fault::kSplitPassword, "https://host/users/a@b.com?x=1"},
      {"http://u:p%40s@host:1/", Fault::kNone, Fault::kNone, "http://u:p%40s@host:1/"},
      {"http://u:/SECRET@h/", Fault::kNoHost, Fault::kSplitPassword, "http://u:/SECRET@h/"},
      {"http://[::1]:8080/", Fault::kNone, Fault::kNone, "http://[::1]:8080/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.address, Use::kRequest), c.as_request) << c.address;
    EXPECT_EQ(FaultOf(c.address, Use::kCredentials), c.as_credentials) << c.address;
    EXPECT_EQ(ForSending(c.address), c.sent) << c.address;
  }
}

TEST(Address, ATextHasAnAuthorityOnlyAfterASchemeOrALeadingDoubleSlash) {
  EXPECT_FALSE(Read("user:pass@host", Form::kText));
  EXPECT_EQ(Read("user:pass@host", Form::kAddress)->at, 9u);
  EXPECT_EQ(Read("see http://u:p@h/", Form::kText)->begin, 11u);
  EXPECT_EQ(Read("//u:p@h/", Form::kText)->at, 5u);
}

}  // namespace
}  // namespace tessocli::address
