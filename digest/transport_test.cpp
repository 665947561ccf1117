/*
 * Tests the digest transport in two ways. Against a fake service that checks digest answers over
 * real HTTP through the curl-based transport, it covers both algorithms with and without qop and a
 * wrong password. Against a scripted in-memory inner transport that records each request and
 * whether each answer's body was closed, it covers redirects without credentials, answers without
 * challenges, refused challenges, and header layout and escaping. A last test checks authorize
 * against known response values, along with the errors for a missing inner transport.
 */
#include "digest/transport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <map>
#include <regex>

#include "internal/http/client.h"
#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::digest {
namespace {

using clitest::DigestParams;
using clitest::FakeService;

// A fake that demands digest credentials and answers each request with its
// own body; wrong credentials get 403, so that answer is told from the challenge.
std::unique_ptr<FakeService> DigestFake(const std::string& algorithm, bool qop) {
  auto server = std::make_unique<FakeService>(
      clitest::FakeServiceOptions{.digest = clitest::DigestAuth{.algorithm = algorithm, .qop = qop, .refused_status = 403}});
  // echo makes every answer carry its request's body, so tests can see that the body survived the
  // retry.
  server->Answer({.content_type = "text/plain", .echo = true});
  return server;
}

// Every authorization the server got, the empty one of a first request too.
std::vector<std::string> Authorizations(const FakeService& server) {
  std::vector<std::string> seen;
  for (const auto& request : server.AllRequests()) seen.push_back(request.authorization);
  return seen;
}

// The defaults are the fake service's own key pair, which its digest check accepts.
std::shared_ptr<http::Client> DigestClient(const std::string& user = FakeService::kPublicKey,
                                           const std::string& password = FakeService::kPrivateKey) {
  auto inner = std::make_shared<http::CurlTransport>(http::TransportSettings{});
  Transport transport;
  transport.Username = user;
  transport.Password = password;
  transport.Transport = inner;
  // value() relies on Client succeeding, which holds because the inner transport is set.
  return transport.Client().value();
}

TEST(DigestExchange, RealServerAcceptsBothAlgorithms) {
  struct Case {
    std::string algorithm;
    bool qop;
    std::string method;
    std::string body;
  };
  // Four cases: each algorithm with and without qop; the POST cases carry a body so its resend is
  // checked.
  for (const Case& c : {Case{"MD5", true, "POST", "{\"name\":\"a&b\"}\n"}, Case{"SHA-256", false, "GET", ""},
                        Case{"SHA-256", true, "POST", "x"}, Case{"MD5", false, "GET", ""}}) {
    auto server = DigestFake(c.algorithm, c.qop);
    // The fake server decodes header values, so escaped paths are checked
    // with the scripted transport further down.
    http::Request request;
    request.method = c.method;
    // The query string must reach the uri parameter unchanged.
    request.url = server->BaseURL() + "api/groups/g1/clusters?pageNum=2&itemsPerPage=5";
    if (!c.body.empty()) request.body = std::make_shared<const std::string>(c.body);
    auto response = DigestClient()->Do(request);
    ASSERT_TRUE(response) << response.error().Message();
    EXPECT_EQ(response->status_code, 200) << c.algorithm << " qop=" << c.qop;
    EXPECT_EQ(http::ReadAll(*response->body).value(), c.body);
    auto authorizations = Authorizations(*server);
    // Exactly two requests: the bare one that drew the challenge, then the authenticated one.
    ASSERT_EQ(authorizations.size(), 2u);
    EXPECT_EQ(authorizations[0], "");
    std::vector<std::string> bodies;
    for (const auto& sent : server->AllRequests()) bodies.push_back(sent.body);
    // Both requests carried the full body, so the retry did not send an empty or partial one.
    EXPECT_EQ(bodies, (std::vector<std::string>{c.body, c.body}));
    auto p = DigestParams(authorizations[1]);
    EXPECT_EQ(p["uri"], "/api/groups/g1/clusters?pageNum=2&itemsPerPage=5");
    EXPECT_EQ(p["algorithm"], c.algorithm);
    // qop, nc and cnonce appear together, and only when the server offered qop.
    EXPECT_EQ(p.contains("qop"), c.qop);
    EXPECT_EQ(p.contains("nc"), c.qop);
    EXPECT_EQ(p.contains("cnonce"), c.qop);
  }
}

TEST(DigestExchange, WrongPasswordReachesTheCallerAsTheSecondAnswer) {
  auto server = DigestFake("MD5", true);
  http::Request request;
  request.url = server->BaseURL() + "api/x";
  auto response = DigestClient(FakeService::kPublicKey, "wrong")->Do(request);
  ASSERT_TRUE(response);
  // The refused second answer is returned as it is, and no third attempt follows.
  EXPECT_EQ(response->status_code, 403);
  EXPECT_EQ(Authorizations(*server).size(), 2u);
}

// A body that reports its closing to a flag that outlives it: the digest
// transport frees the first answer before it returns the second.
class WatchedBody final : public http::StringBody {
 public:
  WatchedBody(std::string data, std::shared_ptr<bool> closed)
      : http::StringBody(std::move(data)), closed_(std::move(closed)) {}
  // The string body is closed first, then the shared flag is set.
  void Close() override {
    http::StringBody::Close();
    *closed_ = true;
  }

 private:
  std::shared_ptr<bool> closed_;
};

// An in-memory inner transport: answers from a script and records requests
// and whether each answer's body was closed.
class ScriptedTransport : public http::RoundTripper {
 public:
  struct Answer {
    int status;
    std::string challenge;  // WWW-Authenticate; empty: none
  };
  explicit ScriptedTransport(std::vector<Answer> answers) : answers_(std::move(answers)) {}

  Result<http::Response> RoundTrip(const http::Request& request) override {
    seen.push_back(request);
    // Answers follow the script in order, and the last one repeats for any extra request: with a
    // single 401 answer, every request gets that 401.
    const Answer& answer = answers_.at(std::min(seen.size() - 1, answers_.size() - 1));
    http::Response response;
    response.status_code = answer.status;
    if (!answer.challenge.empty()) response.headers.Set("WWW-Authenticate", answer.challenge);
    // One flag per answer, indexed like seen, so closed[0] tells whether the first answer's body
    // was closed.
    closed.push_back(std::make_shared<bool>(false));
    response.body = std::make_unique<WatchedBody>("body", closed.back());
    response.request = request;
    return response;
  }

  std::vector<http::Request> seen;
  std::vector<std::shared_ptr<bool>> closed;

 private:
  std::vector<Answer> answers_;
};

Result<http::Response> Send(const std::shared_ptr<ScriptedTransport>& inner, std::string user = "pub",
                            bool send_credentials = true) {
  Transport transport;
  transport.Username = std::move(user);
  transport.Password = "priv";
  transport.Transport = inner;
  http::Request request;
  // The escaped slash %2F and the query let tests see that the uri keeps the path exactly as sent.
  request.url = "http://127.0.0.1:1/api/g%2F1?a=1";
  // false stands for a redirect that left the first request's origin.
  request.send_credentials = send_credentials;
  return transport.RoundTrip(request);
}

TEST(DigestTransport, NoCredentialsAfterARedirectLeftTheOrigin) {
  auto inner = std::make_shared<ScriptedTransport>(
      std::vector<ScriptedTransport::Answer>{{401, "Digest realm=\"r\", nonce=\"n\""}});
  auto response = Send(inner, "pub", /*send_credentials=*/false);
  ASSERT_TRUE(response);
  // The challenge reaches the caller untouched, and no second request is made.
  EXPECT_EQ(response->status_code, 401);
  EXPECT_EQ(inner->seen.size(), 1u);
}

TEST(DigestTransport, AnswersWithoutAChallengeAreReturnedAsTheyAre) {
  struct Case {
    int status;
    bool body_closed;
  };
  // Only the 401 body gets closed: the transport drains a 401 before it finds no challenge, while
  // 200 and 404 are returned at once with their body open.
  for (const Case& c : {Case{200, false}, Case{404, false}, Case{401, true}}) {
    auto inner = std::make_shared<ScriptedTransport>(std::vector<ScriptedTransport::Answer>{{c.status, ""}});
    auto response = Send(inner);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status_code, c.status);
    EXPECT_EQ(inner->seen.size(), 1u);
    EXPECT_FALSE(inner->seen[0].headers.Has("Authorization"));
    EXPECT_EQ(*inner->closed[0], c.body_closed) << c.status;
  }
}

TEST(DigestTransport, RefusesChallengesAndAlgorithmsItCannotAnswer) {
  struct Case {
    std::string challenge;
    const Error* want;
  };
  // Wrong scheme or case, unknown keys, bare keys and empty pieces fail in parsing; unknown
  // algorithms, unsupported qop and control characters fail in authorize.
  const Case cases[] = {
      {"Basic realm=\"x\"", &ErrBadChallenge()},
      {"Digest", &ErrBadChallenge()},
      {"digest realm=\"x\", nonce=\"n\"", &ErrBadChallenge()},
      {"Digest realm=\"x\", nonce=\"n\", charset=UTF-8", &ErrBadChallenge()},
      {"Digest realm=\"x\", userhash=false", &ErrBadChallenge()},
      {"Digest realm=\"x\", stale", &ErrBadChallenge()},
      {"Digest realm=\"x\", , nonce=\"n\"", &ErrBadChallenge()},
      {"Digest realm=\"x\", nonce=\"n\", algorithm=MD5-sess", &ErrAlgNotImplemented()},
      {"Digest realm=\"x\", nonce=\"n\", algorithm=md5", &ErrAlgNotImplemented()},
      {"Digest realm=\"x\", nonce=\"n\", qop=\"auth-int\"", &ErrAlgNotImplemented()},
      {"Digest realm=\"x\", nonce=\"n\", qop=\"auth,auth-int\"", &ErrAlgNotImplemented()},
      {"Digest realm=\"x\", nonce=\"n\r\nX-Injected: 1\"", &ErrControlCharacter()},
      {"Digest realm=\"x\", nonce=\"n\", opaque=\"o\x01\"", &ErrControlCharacter()},
  };
  for (const Case& c : cases) {
    auto inner = std::make_shared<ScriptedTransport>(std::vector<ScriptedTransport::Answer>{{401, c.challenge}});
    auto response = Send(inner);
    ASSERT_FALSE(response) << c.challenge;
    EXPECT_TRUE(response.error().Is(*c.want)) << c.challenge << " -> " << response.error().Message();
    // In every case the exchange stops after the challenge, so nothing is sent with a bad value.
    EXPECT_EQ(inner->seen.size(), 1u) << c.challenge;
  }
  auto inner = std::make_shared<ScriptedTransport>(
      std::vector<ScriptedTransport::Answer>{{401, "Digest realm=\"x\", nonce=\"n\""}});
  // A username with a line break fails the same way as a bad challenge value.
  auto response = Send(inner, "pub\nX-Injected: 1");
  ASSERT_FALSE(response);
  EXPECT_TRUE(response.error().Is(ErrControlCharacter()));
}

TEST(DigestTransport, HeaderFormFollowsTheChallenge) {
  struct Case {
    std::string challenge;
    std::string pattern;
  };
  // An MD5 response is 32 hex characters; the SHA-256 case expects 64.
  const std::string md5 = "[0-9a-f]{32}";
  // In the bare-comma case the single piece realm="r",nonce="n" trims to r",nonce="n, which Quoted
  // sends as "r\",nonce=\"n", next to an empty nonce.
  const Case cases[] = {
      {"Digest realm=\"r\", nonce=\"n\", qop=\"auth\"",
       "Digest username=\"pub\", realm=\"r\", nonce=\"n\", uri=\"/api/g%2F1\\?a=1\", response=\"" + md5 +
           "\", algorithm=\"MD5\", qop=auth, nc=00000001, cnonce=\"[0-9a-f]{16}\""},
      {"Digest realm=\"r\", nonce=\"n\", algorithm=SHA-256, opaque=\"op\"",
       "Digest username=\"pub\", realm=\"r\", nonce=\"n\", uri=\"/api/g%2F1\\?a=1\", response=\"[0-9a-f]{64}\", "
       "algorithm=\"SHA-256\", opaque=\"op\""},
      // A bare comma does not split: the realm takes the rest, quotes trimmed at the ends only.
      {"Digest realm=\"r\",nonce=\"n\"",
       "Digest username=\"pub\", realm=\"r\\\\\",nonce=\\\\\"n\", nonce=\"\", uri=\"/api/g%2F1\\?a=1\", response=\"" +
           md5 + "\", algorithm=\"MD5\""},
      // Quotes and backslashes inside a value are escaped.
      {"Digest realm=\"a\\b\", nonce=\"n\"",
       "Digest username=\"pub\", realm=\"a\\\\\\\\b\", nonce=\"n\", uri=\"/api/g%2F1\\?a=1\", response=\"" + md5 +
           "\", algorithm=\"MD5\""},
  };
  for (const Case& c : cases) {
    auto inner = std::make_shared<ScriptedTransport>(
        std::vector<ScriptedTransport::Answer>{{401, c.challenge}, {200, ""}});
    auto response = Send(inner);
    ASSERT_TRUE(response) << c.challenge << ": " << response.error().Message();
    ASSERT_EQ(inner->seen.size(), 2u);
    // The challenge answer's body was closed before the retry went out.
    EXPECT_TRUE(*inner->closed[0]);
    std::string header = inner->seen[1].headers.Get("Authorization");
    // regex_match must match the whole header, so the order of parameters and their separators are
    // checked too.
    EXPECT_TRUE(std::regex_match(header, std::regex(c.pattern))) << header << "\n  vs " << c.pattern;
  }
}

TEST(DigestTransport, KnownResponseValues) {
  struct Case {
    credentials creds;
    std::string response;
  };
  // The first is the published example of the original digest scheme; the
  // second was computed independently.
  Case cases[] = {
      {{.Username = "Mufasa", .Realm = "testrealm@host.com", .Nonce = "dcd98b7102dd2f0e8b11d0f600bfb0c093",
        .DigestURI = "/dir/index.html", .Algorithm = "MD5", .method = "GET", .password = "CircleOfLife"},
       "1949323746fe6a43ef61f9606e7febea"},
      {{.Username = "Mufasa", .Realm = "http-auth@example.org", .Nonce = "7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v",
        .DigestURI = "/dir/index.html", .Algorithm = "SHA-256", .method = "GET", .password = "Circle of Life"},
       "a1306b0595a6c7fe96c448631fb5cfbd5107bd1fe1da729d978dd7446b812363"},
  };
  // authorize is called directly with no qop, so the response is H(HA1:nonce:HA2) and no random
  // cnonce gets in the way of a fixed value.
  for (Case& c : cases) {
    auto header = c.creds.authorize();
    ASSERT_TRUE(header);
    EXPECT_NE(header->find("response=\"" + c.response + "\""), std::string::npos) << *header;
    // One call on a fresh credentials value leaves the count at 1.
    EXPECT_EQ(c.creds.NonceCount, 1);
  }

  // A zero-initialized credentials value with an unknown algorithm fails before any hashing.
  credentials nil_transport_case{};
  nil_transport_case.Algorithm = "SHA-512";
  EXPECT_TRUE(nil_transport_case.authorize().error().Is(ErrAlgNotImplemented()));
  Transport empty;
  // A Transport without an inner transport fails both in RoundTrip and in Client.
  EXPECT_TRUE(empty.RoundTrip(http::Request{}).error().Is(ErrNilTransport()));
  EXPECT_TRUE(empty.Client().error().Is(ErrNilTransport()));
}

}  // namespace
}  // namespace tessocli::digest
