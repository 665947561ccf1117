#include "internal/errors/error.h"

#include <gtest/gtest.h>

#include "internal/errors/gofmt.h"

namespace tessocli {
namespace {

struct ArgProblem : ErrorDetail {
  explicit ArgProblem(std::string n) : name(std::move(n)) {}
  std::string name;
  std::string Message() const override { return name + " must be set"; }
};

TEST(Error, WrapKeepsCauseForIsAndAs) {
  const Error unsupported("unsupported service");
  const Error wrapped = Wrapf(unsupported, "{}: {}", unsupported, "corvane");
  EXPECT_EQ(wrapped.Message(), "unsupported service: corvane");
  EXPECT_TRUE(wrapped.Is(unsupported));
  EXPECT_FALSE(wrapped.Is(Error("unsupported service")));  // identity, not text

  const Error typed = Error::Of(ArgProblem("groupID"));
  const Error outer = Wrapf(Wrapf(typed, "outer: {}", typed), "again: {}", typed);
  ASSERT_NE(outer.As<ArgProblem>(), nullptr);
  EXPECT_EQ(outer.As<ArgProblem>()->name, "groupID");
  EXPECT_EQ(wrapped.As<ArgProblem>(), nullptr);
}

TEST(Error, ResultCarriesError) {
  auto fail = []() -> Result<int> { return Fail("boom"); };
  auto r = fail();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Message(), "boom");
}

TEST(GoFormat, QuoteEscapesLikeTheOtherTools) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"abc", R"("abc")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\n\t\r\a\b\f\v", R"("\n\t\r\a\b\f\v")"},
      {std::string("\x01\x7f", 2), R"("\x01\x7f")"},
      {"h\xc3\xa9llo", "\"h\xc3\xa9llo\""},
      {"\xff", R"("\xff")"},
      {"\xc2\xa0", R"("\u00a0")"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(errors::Quote(in), want) << in;
}

TEST(GoFormat, RedactedURLHidesOnlyThePassword) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://user:pass@host/api", "http://user:***@host/api"},
      {"https://u:p@ss:w@rd@host:8080/a?b=c@d#e", "https://u:***@host:8080/a?b=c@d#e"},
      {"http://user:@host", "http://user:***@host"},
      {"http://user@host/x:y@z", "http://user@host/x:y@z"},
      {"http://host:8080/path?q=a:b@c", "http://host:8080/path?q=a:b@c"},
      {"not a url: user:pass@host", "not a url: user:pass@host"},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(errors::RedactedURL(url), shown) << url;
}

// A password may hold "/", "?", "#" or "@" raw: the authority the URL parse
// finds then ends inside it, and what is left for the host is no host[:port].
// A value known to be an address has user information also without a scheme.
TEST(GoFormat, APasswordIsHiddenWhateverItHolds) {
  struct Case {
    const char* value;
    const char* as_address;  // RedactedAddress
    const char* as_text;     // RedactedURL
  };
  const Case cases[] = {
      {"http://u:SE/SECRET@127.0.0.1:1", "http://u:***@127.0.0.1:1", "http://u:***@127.0.0.1:1"},
      {"http://u:S?E#C@R/ET@h:8080/", "http://u:***@h:8080/", "http://u:***@h:8080/"},
      {"http://u:/SECRET@h/", "http://u:***@h/", "http://u:***@h/"},
      {"http://u:SE/CRET@h/users/a@b", "http://u:***@b", "http://u:***@b"},
      {"http://u:SECRET@[::1", "http://u:***@[::1", "http://u:***@[::1"},
      {"u:SECRET@127.0.0.1:1/", "u:***@127.0.0.1:1/", "u:SECRET@127.0.0.1:1/"},
      {"u:SE/CRET@h/", "u:***@h/", "u:SE/CRET@h/"},
      {"u:SE://CRET@h/", "u:***@h/", "u:SE://CRET@h/"},
      // Ordinary values keep their text.
      {"http://host:8080/users/a@b", "http://host:8080/users/a@b", "http://host:8080/users/a@b"},
      {"http://[::1]:8080/a@b", "http://[::1]:8080/a@b", "http://[::1]:8080/a@b"},
      {"host:8080/a@b?c=d:e@f", "host:8080/a@b?c=d:e@f", "host:8080/a@b?c=d:e@f"},
      {"http://u:pw@host/users/a@b.com", "http://u:***@host/users/a@b.com", "http://u:***@host/users/a@b.com"},
      {"http://user@host/a:b@c", "http://user@host/a:b@c", "http://user@host/a:b@c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errors::RedactedAddress(c.value), c.as_address) << c.value;
    EXPECT_EQ(errors::RedactedURL(c.value), c.as_text) << c.value;
  }
}

// A value that carries credentials has no "@" after its authority unless a
// password's raw "/", "?" or "#" cut it short: the password then runs to the
// last "@". A leading "//" starts an authority too.
TEST(GoFormat, ACredentialAddressShowsNothingOfASplitPassword) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://u:12/SECRET@h/", "http://u:***@h/"},
      {"http://u:p@ss/SECRET@h/", "http://u:***@h/"},
      {"http://u:SE?SECRET@h:1/", "http://u:***@h:1/"},
      {"//u:SECRET@h/", "//u:***@h/"},
      // Without a ":" that ends a user name inside the authority as read, the
      // user part may be a token: nothing of it shows.
      {"http://tok_SECRETTOKEN/abcdef@127.0.0.1:1/", "http://***@127.0.0.1:1/"},
      {"http://SECRETTOKEN?abc@127.0.0.1:1", "http://***@127.0.0.1:1"},
      {"SECRET#TOKEN@h:1/", "***@h:1/"},
      {"http://SE/CRET:x@h/", "http://***@h/"},
      {"http://SECRET@:1/", "http://***@:1/"},
      {"http://tok@h/", "http://tok@h/"},
      {"http://admin:P@ssw0rd@h:8080/", "http://admin:***@h:8080/"},
      {"http://u:pw@host/", "http://u:***@host/"},
      {"http://host:8080/", "http://host:8080/"},
  };
  for (const auto& [address, shown] : cases) EXPECT_EQ(errors::RedactedCredentialAddress(address), shown) << address;
  EXPECT_EQ(errors::RedactedAddress("//u:SECRET@h/x"), "//u:***@h/x");
  EXPECT_EQ(errors::RedactedURL("//u:SECRET@h/x"), "//u:***@h/x");
}

TEST(GoFormat, ListForm) {
  EXPECT_EQ(errors::List({}), "[]");
  EXPECT_EQ(errors::List({"a", "b"}), "[a b]");
}

}  // namespace
}  // namespace tessocli
