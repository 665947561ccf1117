#include "internal/validate/validate.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "internal/config/profile.h"

namespace tessocli::validate {
namespace {

struct Case {
  std::string name;
  Status result;
  std::optional<std::string> wantError;  // nullopt: passes
  const Error* wantCause = nullptr;
};

void Check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.wantError) {
      EXPECT_TRUE(c.result.has_value()) << c.result.error().Message();
      continue;
    }
    ASSERT_FALSE(c.result.has_value());
    EXPECT_EQ(c.result.error().Message(), *c.wantError);
    if (c.wantCause) {
      EXPECT_TRUE(c.result.error().Is(*c.wantCause));
    }
  }
}

// A setting holds any request URI that ends with "/"; only a password cut
// by a raw "/", "?" or "#" and an http or https address without a host are
// refused besides, with the reason. What no request can use is refused where
// a command uses it.
TEST(ValidateTest, URLs) {
  const std::string split =
      R"(is not a valid URL: its password holds a raw "/", "?" or "#": percent-encode the password ("/" as %2F, "?" as %3F, "#" as %23))";
  const std::string no_host = "is not a valid URL: its authority holds no host with an optional numeric port";
  Check({
      {"absolute with slash", URL(std::string("https://host:8080/api/")), {}},
      {"absolute path", URL(std::string("/only/path/")), {}},
      {"another scheme", URL(std::string("ftp://x/")), {}},
      {"no host outside http", URL(std::string("file:///srv/")), {}},
      {"no scheme", URL(std::string("//h/")), {}},
      {"a query after the port", URL(std::string("http://h:1?x/")), {}},
      {"a query alone", URL(std::string("http://h?/")), {}},
      {"a space in the path", URL(std::string("http://h/ x/")), {}},
      {"empty port", URL(std::string("http://h:/")), {}},
      {"empty port after an IPv6 address", URL(std::string("http://[::1]:/")), {}},
      {"empty port and a path", URL(std::string("http://u:p@h:/api/")), {}},
      {"user information", URL(std::string("https://u:p%40@h.example/")), {}},
      {"IPv6 host", URL(std::string("http://[::1]:8080/")), {}},
      {"a name that starts like an IPv4 address", URL(std::string("http://op:s3cret@10.9.8.7.nip.io:8080/api/")), {}},
      {"no scheme nor slash", URL(std::string("host/")), "'host/' is not a valid URL"},
      {"bad escape", URL(std::string("http://h/%zz/")), "'http://h/%zz/' is not a valid URL"},
      {"bad port", URL(std::string("http://h:x/")), "'http://h:x/' is not a valid URL"},
      {"no closing bracket", URL(std::string("http://[::1/")), "'http://[::1/' is not a valid URL"},
      {"a leading space", URL(std::string(" http://h/")), "' http://h/' is not a valid URL"},
      {"a query that ends with a slash", URL(std::string("?q/")), "'?q/' is not a valid URL"},
      {"a fragment that ends with a slash", URL(std::string("http://h#/")), "'http://h#/' is not a valid URL"},
      {"opaque", URL(std::string("mailto:a/")), "'mailto:a/' is not a valid URL"},
      {"a user read as a scheme", URL(std::string("user:pw@h.example:1/x/")), "'user:***@h.example:1/x/' is not a valid URL"},
      {"space in user information", URL(std::string("https://u s@h/")), "'https://u s@h/' is not a valid URL"},
      {"space in host", URL(std::string("http://ho st/")), "'http://ho st/' is not a valid URL"},
      {"control character", URL(std::string("http://host/\t/")), "'http://host/\t/' is not a valid URL"},
      {"missing slash", URL(std::string("https://host")), "'https://host' must have a trailing slash"},
      {"a query after the path", URL(std::string("http://h/x?y")), "'http://h/x?y' must have a trailing slash"},
      {"empty", URL(std::string()), "'' must have a trailing slash"},
      {"token as user", URL(std::string("http://S3c/R3t@h/")), "'http://***@h/' " + split},
      {"a password cut short by a query", URL(std::string("http://u:S3c?R3t@h/")), "'http://u:***@h/' " + split},
      {"empty host", URL(std::string("http:///127.0.0.1:1/")), "'http:///127.0.0.1:1/' " + no_host},
      {"empty host with a port", URL(std::string("HTTPS://u:S3c@:1/")), "'HTTPS://u:***@:1/' " + no_host},
      {"empty IPv6 host", URL(std::string("http://[]:1/")), "'http://[]:1/' " + no_host},
      {"not a text", URL(int64_t{5}), "'5' is not valid"},
      {"no value", URL(Value{}), "'<nil>' is not valid"},
      {"optional empty", OptionalURL(std::string()), {}},
      {"optional none", OptionalURL(Value{}), {}},
      {"optional checked", OptionalURL(std::string("http://h")), "'http://h' must have a trailing slash"},
      {"optional not a text", OptionalURL(true), "'true' is not valid"},
  });
}

TEST(ValidateTest, ObjectIDs) {
  const std::string invalid = "the provided value '{}' is not a valid Id";
  auto message = [&](std::string_view id) { return fmt::format(fmt::runtime(invalid), id); };
  Check({
      {"lower", ObjectID("5e2211c17a3e5a48f5497de3"), {}},
      {"upper", ObjectID("5E2211C17A3E5A48F5497DE3"), {}},
      {"mixed", ObjectID("5e2211C17a3E5a48f5497De3"), {}},
      {"23 digits", ObjectID("5e2211c17a3e5a48f5497de"), message("5e2211c17a3e5a48f5497de")},
      {"25 digits", ObjectID("5e2211c17a3e5a48f5497de3a"), message("5e2211c17a3e5a48f5497de3a")},
      {"letter g", ObjectID("5e2211c17a3e5a48f5497deg"), message("5e2211c17a3e5a48f5497deg")},
      {"optional empty", OptionalObjectID(std::string()), {}},
      {"optional none", OptionalObjectID(Value{}), {}},
      {"optional invalid", OptionalObjectID(std::string("12")), message("12")},
      {"optional not a text", OptionalObjectID(1.5), "'1.5' is not valid"},
  });
}

TEST(ValidateTest, Credentials) {
  const std::string message = "missing credentials\n\nTo set credentials, run: tessocli config";
  const Error* missing = &ErrMissingCredentials();
  auto with = [](std::string publicKey, std::string privateKey) {
    auto profile = std::make_unique<config::Profile>("default", "/nonexistent");
    if (!publicKey.empty()) profile->SetPublicAPIKey(publicKey);
    if (!privateKey.empty()) profile->SetPrivateAPIKey(privateKey);
    return Credentials(*profile);
  };
  Check({
      {"both", with("pub", "priv"), {}},
      {"no private", with("pub", ""), message, missing},
      {"no public", with("", "priv"), message, missing},
      {"none", with("", ""), message, missing},
  });
}

TEST(ValidateTest, FlagInSlice) {
  Check({
      {"allowed", FlagInSlice("b", "type", {"a", "b"}), {}},
      {"case differs", FlagInSlice("B", "type", {"a", "b"}), "invalid value for \"type\", allowed values: \"a\", \"b\""},
  });
}

TEST(ValidateTest, Paths) {
  const Error* invalid = &ErrInvalidPath();
  Check({
      {"file", Path(std::string("/proc/self/status")), {}},
      {"directory", Path(std::string("/tmp")), {}},
      {"missing", Path(std::string("/no/such/file")), "invalid path: /no/such/file", invalid},
      {"not a text", Path(int64_t{3}), "invalid path: 3", invalid},
      {"optional empty", OptionalPath(std::string()), {}},
      {"optional missing", OptionalPath(std::string("/no/such")), "invalid path: /no/such", invalid},
      {"optional not a text", OptionalPath(false), "'false' is not valid"},
  });
}

TEST(ValidateTest, Names) {
  const Error* cluster = &ErrInvalidClusterName();
  const Error* user = &ErrInvalidDBUsername();
  const std::string clusterText = "invalid cluster name. Cluster names can only contain ASCII letters, numbers, and hyphens: ";
  Check({
      {"cluster letters digits", ClusterName(std::string("Cluster0")), {}},
      {"cluster inner hyphens", ClusterName(std::string("my-test-1")), {}},
      {"cluster leading hyphen", ClusterName(std::string("-a")), clusterText + "-a", cluster},
      {"cluster underscore", ClusterName(std::string("a_b")), clusterText + "a_b", cluster},
      {"cluster blank", ClusterName(std::string("a b")), clusterText + "a b", cluster},
      {"cluster empty", ClusterName(std::string()), clusterText, cluster},
      {"cluster not a text", ClusterName(int64_t{7}), "invalid cluster name: 7", cluster},
      {"user inner marks", DBUsername(std::string("a_b-c9")), {}},
      {"user trailing marks", DBUsername(std::string("a_-")), {}},
      {"user leading underscore", DBUsername(std::string("_a")), "invalid db username: _a", user},
      {"user leading hyphen", DBUsername(std::string("-a")), "invalid db username: -a", user},
      {"user dot", DBUsername(std::string("a.b")), "invalid db username: a.b", user},
      {"user not a text", DBUsername(Value{}), "invalid db username: <nil>", user},
  });
}

TEST(ValidateTest, Passwords) {
  const Error* shortPassword = &ErrShortPassword();
  const Error* common = &ErrCommonPassword();
  const std::string tooShort = "the password provided is too short min: 10";
  const std::string tooCommon = "the password provided is too common";
  Check({
      {"strong", WeakPassword(std::string("x7#Lq9!vTz")), {}},
      {"nine characters", WeakPassword(std::string("x7#Lq9!vT")), tooShort, shortPassword},
      {"short and common", WeakPassword(std::string("password")), tooShort, shortPassword},
      {"common", WeakPassword(std::string("1234567890")), tooCommon, common},
      {"common other case", WeakPassword(std::string("QwertyUIOP")), tooCommon, common},
      {"common only whole", WeakPassword(std::string("qwertyuiopx")), {}},
      {"not a text", WeakPassword(int64_t{12345678901}), tooCommon, common},
  });
}

}  // namespace
}  // namespace tessocli::validate
