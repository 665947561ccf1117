// The proxy a request goes through: chosen from the environment, and really
// used by the transport (a fake proxy on 127.0.0.1 records the request target).
#include "internal/http/proxy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "internal/errors/gofmt.h"
#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::http {
namespace {

using Env = std::map<std::string, std::string, std::less<>>;

std::string Choose(std::string_view url, const Env& env) {
  return ProxyFor(url, [&env](std::string_view name) {
    auto it = env.find(name);
    return it == env.end() ? std::string() : it->second;
  }).url;
}

TEST(ProxyFor, FollowsBothSpellingsOfTheVariables) {
  struct Case {
    std::string name;
    std::string url;
    Env env;
    std::string proxy;  // empty: direct
  };
  const std::string p = "http://proxy:3128";
  const std::vector<Case> cases = {
      {"upper-case HTTP_PROXY", "http://service.example/api", {{"HTTP_PROXY", p}}, p},
      {"lower-case http_proxy", "http://service.example/api", {{"http_proxy", p}}, p},
      {"the upper case wins", "http://service.example/api", {{"HTTP_PROXY", p}, {"http_proxy", "http://other:1"}}, p},
      {"an empty upper case is unset", "http://service.example/", {{"HTTP_PROXY", ""}, {"http_proxy", p}}, p},
      {"upper-case HTTPS_PROXY", "https://service.example/", {{"HTTPS_PROXY", p}}, p},
      {"lower-case https_proxy", "https://service.example/", {{"https_proxy", p}}, p},
      {"https takes no HTTP_PROXY", "https://service.example/", {{"HTTP_PROXY", p}}, ""},
      {"http takes no HTTPS_PROXY", "http://service.example/", {{"HTTPS_PROXY", p}}, ""},
      {"no variable", "http://service.example/", {}, ""},
      {"localhost is direct", "http://localhost:8080/", {{"HTTP_PROXY", p}}, ""},
      {"127.0.0.1 is direct", "http://127.0.0.1:8080/", {{"HTTP_PROXY", p}}, ""},
      {"all of 127/8 is direct", "https://127.1.2.3/", {{"HTTPS_PROXY", p}}, ""},
      {"::1 is direct", "http://[::1]:8080/", {{"http_proxy", p}}, ""},
      {"a mapped loopback is direct", "http://[::ffff:127.0.0.1]/", {{"http_proxy", p}}, ""},
      {"NO_PROXY *", "http://service.example/", {{"HTTP_PROXY", p}, {"NO_PROXY", "*"}}, ""},
      {"no_proxy names the host", "http://service.example/", {{"HTTP_PROXY", p}, {"no_proxy", "a.test, service.example"}}, ""},
      {"a name covers its subdomains", "http://api.service.example/", {{"HTTP_PROXY", p}, {"NO_PROXY", "service.example"}}, ""},
      {"a name is no suffix of another", "http://myservice.example/", {{"HTTP_PROXY", p}, {"NO_PROXY", "service.example"}}, p},
      {"a leading dot: subdomains only", "http://service.example/", {{"HTTP_PROXY", p}, {"NO_PROXY", ".service.example"}}, p},
      {"*. covers subdomains", "http://api.service.example/", {{"HTTP_PROXY", p}, {"NO_PROXY", "*.service.example"}}, ""},
      {"names compare in any case", "http://API.Service.Example/", {{"HTTP_PROXY", p}, {"NO_PROXY", "SERVICE.example"}}, ""},
      {"a port must match", "http://service.example:8080/", {{"HTTP_PROXY", p}, {"NO_PROXY", "service.example:9090"}}, p},
      {"the scheme's port", "https://service.example/", {{"HTTPS_PROXY", p}, {"NO_PROXY", "service.example:443"}}, ""},
      {"an address", "http://10.1.2.3/", {{"HTTP_PROXY", p}, {"NO_PROXY", "10.1.2.3"}}, ""},
      {"a CIDR block", "http://10.1.2.3/", {{"HTTP_PROXY", p}, {"NO_PROXY", "10.0.0.0/8"}}, ""},
      {"outside the block", "http://11.1.2.3/", {{"HTTP_PROXY", p}, {"NO_PROXY", "10.0.0.0/8"}}, p},
      {"an IPv6 block", "http://[fd00::1]/", {{"HTTP_PROXY", p}, {"NO_PROXY", "fd00::/8"}}, ""},
      {"a bracketed IPv6 with port", "http://[fd00::1]:81/", {{"HTTP_PROXY", p}, {"NO_PROXY", "[fd00::1]:81"}}, ""},
      {"as CGI, HTTP_PROXY may come from a request", "http://service.example/",
       {{"HTTP_PROXY", p}, {"REQUEST_METHOD", "GET"}}, ""},
      {"as CGI, http_proxy holds", "http://service.example/", {{"http_proxy", p}, {"REQUEST_METHOD", "GET"}}, p},
  };
  for (const Case& c : cases) EXPECT_EQ(Choose(c.url, c.env), c.proxy) << c.name;
}

// Sets the proxy variables for one test and puts the old values back.
class ProxyEnvironment {
 public:
  explicit ProxyEnvironment(const Env& values) {
    for (const char* name : {"HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy", "NO_PROXY", "no_proxy",
                             "REQUEST_METHOD"}) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~ProxyEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A proxy on 127.0.0.1 that answers every request itself; the target it
// records is the absolute form, naming the host it never reaches.
class FakeProxy : public clitest::FakeService {
 public:
  FakeProxy() : FakeService(clitest::kNoAuth) { Answer({200, "from the proxy", "text/plain"}); }
  std::string url() const {
    std::string url = BaseURL();
    url.pop_back();  // without the closing "/"
    return url;
  }
};

std::string BodyOf(CurlTransport& transport, const std::string& url) {
  Request request;
  request.method = "GET";
  request.url = url;
  auto response = transport.RoundTrip(request);
  if (!response) return "error: " + response.error().Message();
  std::string body;
  char buffer[256];
  for (;;) {
    auto n = response->body->Read(buffer);
    if (!n || *n == 0) break;
    body.append(buffer, *n);
  }
  return body;
}

TEST(CurlTransportProxy, SendsTheAbsoluteTargetToTheProxyOfEitherSpelling) {
  FakeProxy proxy;
  for (const char* variable : {"HTTP_PROXY", "http_proxy"}) {
    ProxyEnvironment env({{variable, proxy.url()}});
    CurlTransport transport(TransportSettings{});
    EXPECT_EQ(BodyOf(transport, "http://service.example/api/v1?page=2"), "from the proxy") << variable;
  }
  EXPECT_EQ(proxy.Targets(), (std::vector<std::string>{"GET http://service.example/api/v1?page=2",
                                                       "GET http://service.example/api/v1?page=2"}));
}

TEST(CurlTransportProxy, LoopbackTargetsBypassTheProxy) {
  FakeProxy proxy;
  clitest::FakeService service(clitest::kNoAuth);
  service.On("GET", "/direct", {200, "direct", "text/plain"});
  const std::string base = "http://127.0.0.1:" + std::to_string(service.Port());
  const std::string port = std::to_string(service.Port());
  ProxyEnvironment env({{"HTTP_PROXY", proxy.url()}, {"http_proxy", proxy.url()}});
  CurlTransport transport(TransportSettings{});
  EXPECT_EQ(BodyOf(transport, base + "/direct"), "direct");
  EXPECT_EQ(BodyOf(transport, "http://localhost:" + port + "/direct"), "direct");
  EXPECT_TRUE(proxy.Targets().empty());
}

// A proxy's password may hold "@"; the proxy gets it whole. One whose raw "/"
// cut the authority short is refused before anything is sent.
TEST(CurlTransportProxy, AProxyPasswordIsReadUpToTheLastAt) {
  FakeProxy proxy;
  const std::string authority = proxy.url().substr(std::string("http://").size());
  {
    ProxyEnvironment env({{"HTTP_PROXY", "http://svc:P@ss@" + authority}});
    CurlTransport transport(TransportSettings{});
    EXPECT_EQ(BodyOf(transport, "http://service.example/api"), "from the proxy");
  }
  {
    // Escapes are decoded, as in any user part.
    ProxyEnvironment env({{"HTTP_PROXY", "http://svc:P%3Ass%25zz@" + authority}});
    CurlTransport transport(TransportSettings{});
    EXPECT_EQ(BodyOf(transport, "http://service.example/api"), "from the proxy");
  }
  ASSERT_EQ(proxy.Requests().size(), 2u);
  EXPECT_EQ(proxy.Requests()[0].Header("Proxy-Authorization"), "Basic c3ZjOlBAc3M=");
  EXPECT_EQ(proxy.Requests()[1].Header("Proxy-Authorization"), "Basic c3ZjOlA6c3Mleno=");  // svc:P:ss%zz

  ProxyEnvironment env({{"HTTP_PROXY", "http://svc:P@127.0.0.1:1/S3cR3t@" + authority}});
  CurlTransport transport(TransportSettings{});
  EXPECT_EQ(BodyOf(transport, "http://service.example/api"),
            "error: Get \"http://service.example/api\": proxy 'http://svc:***@" + authority +
                "': its password holds a raw \"/\", \"?\" or \"#\": percent-encode the password (\"/\" as %2F, "
                "\"?\" as %3F, \"#\" as %23)");
  EXPECT_EQ(proxy.Requests().size(), 2u);
}

// A control character in a proxy's user part (escaped or not) cannot go into
// its header as it is: the request is refused before anything is sent, never
// sent around the proxy, naming the variable and hiding the password.
TEST(CurlTransportProxy, AControlCharacterInTheUserPartIsRefusedNotBypassed) {
  FakeProxy proxy;
  const std::string authority = proxy.url().substr(std::string("http://").size());
  const std::pair<std::string, std::string> values[] = {
      {"HTTP_PROXY", "u:S3cR3t%0A"}, {"http_proxy", "u:S3c%0DR3t"}, {"HTTP_PROXY", "u:S3cR3t%00"},
      {"HTTP_PROXY", "u%0A:S3cR3t"}, {"HTTP_PROXY", "u%00:S3cR3t"}, {"HTTPS_PROXY", "u:S3c\nR3t"},
  };
  for (const auto& [variable, user_part] : values) {
    SCOPED_TRACE(variable + "=" + user_part);
    ProxyEnvironment env(Env{{variable, "http://" + user_part + "@" + authority}});
    CurlTransport transport(TransportSettings{});
    const std::string url = variable == "HTTPS_PROXY" ? "https://api.invalid/x" : "http://api.invalid/x";
    const std::string user = user_part.substr(0, user_part.find(':'));
    EXPECT_EQ(BodyOf(transport, url), "error: Get \"" + url + "\": proxy 'http://" + user + ":***@" + authority +
                                          "' from " + variable + ": its user or password holds a control character");
  }
  EXPECT_TRUE(proxy.AllRequests().empty());
}

// A proxy without a port is used at its scheme's (nothing listens on
// 127.0.0.2 at either), not at the transport library's own default, 1080.
TEST(CurlTransportProxy, OneWithoutAPortIsUsedAtItsSchemesPort) {
  const std::pair<std::string, std::string> values[] = {
      {"http://u:S3cR3t@127.0.0.2", "80"}, {"127.0.0.2", "80"}, {"HTTPS://127.0.0.2/", "443"}, {"http://127.0.0.2:/", "80"},
  };
  for (const auto& [value, port] : values) {
    SCOPED_TRACE(value);
    ProxyEnvironment env(Env{{"HTTP_PROXY", value}});
    CurlTransport transport(TransportSettings{});
    const std::string body = BodyOf(transport, "http://api.invalid/x");
    EXPECT_NE(body.find("Failed to connect to 127.0.0.2 port " + port + " "), std::string::npos) << body;
  }
}

// A proxy is read by the rules of a server address: what its user part, host
// or port cannot hold as written is refused in plain words before anything
// is sent, the password hidden.
TEST(CurlTransportProxy, WhatAServerAddressCouldNotHoldIsRefusedInPlainWords) {
  FakeProxy proxy;
  const std::string authority = proxy.url().substr(std::string("http://").size());
  const std::string port = authority.substr(authority.find(':') + 1);
  const std::string holds = "its user or password holds ";
  const std::string space = holds + "a character that must be percent-encoded (a space as %20)";
  const std::string non_ascii =
      holds + "a non-ASCII character that must be percent-encoded (each byte of its UTF-8 form as % and two hex digits)";
  const std::string not_raw = holds + "a character that a URL may hold only percent-encoded (as % and two hex digits)";
  const std::pair<std::string, std::string> values[] = {
      {"http://pu:p w@" + authority, space},
      {"http://p u:S3cR3t@" + authority, space},
      {"http://pu:S3c R3t@" + authority, space},
      {"http://pu:S3cäR3t@" + authority, non_ascii},
      {"http://päu:S3cR3t@" + authority, non_ascii},
      {"http://pu:S3c\xffR3t@" + authority, non_ascii},
      {"http://pu:S3c\"R3t@" + authority, not_raw},
      {"http://p\"u:S3cR3t@" + authority, not_raw},
      {"http://pu:S3c{R3t@" + authority, not_raw},
      {"http://p|u:S3cR3t@" + authority, not_raw},
      {"http://pu:S3c%zzR3t@" + authority, "its user or password holds an invalid URL escape"},
      {"http://pu:S3cR3t@127.0.0.1:99999", "invalid port \":99999\" after host"},
      {"http://pu:S3cR3t@127.0.0.1.localhost%2F:" + port, "invalid character \"/\" in host name"},
  };
  for (const auto& [value, reason] : values) {
    SCOPED_TRACE(value);
    ProxyEnvironment env(Env{{"http_proxy", value}});
    CurlTransport transport(TransportSettings{});
    const std::string shown = errors::RedactedCredentialAddress(value);
    const std::string body = BodyOf(transport, "http://api.invalid/x");
    EXPECT_EQ(body, "error: Get \"http://api.invalid/x\": proxy '" + shown + "' from http_proxy: " + reason);
    EXPECT_EQ(body.find("S3c"), std::string::npos);
    EXPECT_EQ(body.find("R3t"), std::string::npos);
  }
  EXPECT_TRUE(proxy.AllRequests().empty());
}

}  // namespace
}  // namespace tessocli::http
