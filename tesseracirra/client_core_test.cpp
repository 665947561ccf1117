/*
 * Tests the core client: how requests are built from the base URL, body and kind, how Path escapes
 * and fills identifier placeholders, and how paging links and the service-version header are read.
 * It also tests how Do turns answers into decoded records, API errors or sink writes.
 * Request-building tests need no server, because NewRequest only builds the request. The DoTest
 * fixture starts a fake service with one fixed answer per method and path and points a curl-based
 * client at it, so every Do test goes through a real HTTP round trip.
 */
#include <gtest/gtest.h>

#include "internal/http/client.h"
#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"
#include "internal/wire/record_table.h"
#include "tesseracirra/client.h"
#include "tesseracirra/errors.h"
#include "tesseracirra/path.h"
#include "tesseracirra/service_version.h"

namespace tessocli::tesseracirra {

// Two-field record used both as a request body and as a decode target; the expected JSON below
// writes it as "name" then "count".
TESSOCLI_WIRE_RECORD(coreTestRecord,
    (std::string, Name)
    (std::int64_t, Count));
TESSOCLI_WIRE_DEFINE(coreTestRecord);

namespace {

// The base is given without its closing slash and the slash is added here, because NewRequest
// refuses a base URL that lacks one.
std::shared_ptr<Client> ClientFor(const std::string& base) {
  auto http_client = std::make_shared<http::Client>(std::make_shared<http::CurlTransport>(http::TransportSettings{}));
  return New(http_client, {SetBaseURL(base + "/"), SetUserAgent("tessocli/1.0 (linux;amd64)")}).value();
}

TEST(Requests, BaseURLAndHeadersByKind) {
  auto client = NewClient(nullptr);
  Context ctx = Context::Background();
  ASSERT_TRUE(SetBaseURL("https://h.example/prefix")(*client));
  // SetBaseURL accepted the slashless URL above; the trailing-slash rule is enforced only when a
  // request is built.
  auto refused = client->NewRequest(ctx, "GET", "api/x");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(),
            "base URL must have a trailing slash, but \"https://h.example/prefix\" does not");

  ASSERT_TRUE(SetBaseURL("https://h.example/prefix/")(*client));
  coreTestRecord record{.Name = "<a&b>", .Count = 2};
  auto json = client->NewRequest(ctx, "POST", "api/cirra/v1.0/groups?x=1", wire::RefOf(record));
  ASSERT_TRUE(json);
  EXPECT_EQ(json->url, "https://h.example/prefix/api/cirra/v1.0/groups?x=1");
  // The body is JSON followed by a newline, and "<" and "&" are written literally.
  EXPECT_EQ(*json->body, "{\"name\":\"<a&b>\",\"count\":2}\n");
  EXPECT_EQ(json->headers.Get("Content-Type"), "application/json");
  EXPECT_EQ(json->headers.Get("Accept"), "application/json");
  // NewClient got no SetUserAgent option, so the header is just the default agent.
  EXPECT_EQ(json->headers.Get("User-Agent"), DefaultUserAgent());

  // Escaped identifiers stay single segments after resolution.
  auto escaped = client->NewRequest(ctx, "GET", *Path("api/groups/{}/clusters/{}", {{"g", "a/b"}, {"n", "%2E%2E"}}));
  // "a/b" keeps its slash as %2F, and each "%" of "%2E%2E" is escaped again as %25, so the URL
  // holds no dot segment that resolution could collapse.
  EXPECT_EQ(escaped->url, "https://h.example/prefix/api/groups/a%2Fb/clusters/%252E%252E");

  // A typed null pointer still counts as a body and is encoded as null plus a newline, unlike a
  // request with no body at all.
  auto null_body = client->NewRequest(ctx, "PATCH", "api/x", wire::RefOf(static_cast<const coreTestRecord*>(nullptr)));
  EXPECT_EQ(*null_body->body, "null\n");
  auto no_body = client->NewRequest(ctx, "GET", "api/x");
  EXPECT_FALSE(no_body->body);
  // With no body, no Content-Type is set.
  EXPECT_FALSE(no_body->headers.Has("Content-Type"));
  // The gzip and plain request kinds differ from NewRequest only in their Accept header.
  EXPECT_EQ(client->NewGZipRequest(ctx, "GET", "x")->headers.Get("Accept"), "application/gzip");
  EXPECT_EQ(client->NewPlainRequest(ctx, "GET", "x")->headers.Get("Accept"), "text/plain");

  // Clearing UserAgent drops the header instead of sending an empty value.
  client->UserAgent.clear();
  EXPECT_FALSE(client->NewRequest(ctx, "GET", "x")->headers.Has("User-Agent"));
}

TEST(Requests, UserAgentOptionReplacesRatherThanStacks) {
  auto client = New(nullptr, {SetUserAgent("first/1"), SetUserAgent("second/2")}).value();
  // Each SetUserAgent replaces the previous prefix: the result is the last value, a space, then
  // the default agent.
  EXPECT_EQ(client->UserAgent, "second/2 " + DefaultUserAgent());
  EXPECT_TRUE(DefaultUserAgent().starts_with("tesseracirra/"));
}

TEST(Path, EscapesEachIdentifierAsOneSegment) {
  struct Case {
    std::string value;
    std::string want;
  };
  // Characters such as : $ + @ = & ~ pass through unchanged. Slash, space, ?, ;, comma, # and
  // non-ASCII bytes are percent-encoded, and an existing "%" is escaped, so "%2F" reaches the
  // server as literal text. "..." is allowed.
  for (const Case& c : {Case{"Cluster0", "Cluster0"}, Case{"host-1.example.net:27017", "host-1.example.net:27017"},
                        Case{"$external", "$external"}, Case{"jane.doe+x@example.com", "jane.doe+x@example.com"},
                        Case{"a=b&c~d_e", "a=b&c~d_e"}, Case{"a/b c", "a%2Fb%20c"},
                        Case{"x?y;z,w#", "x%3Fy%3Bz%2Cw%23"}, Case{"caf\xc3\xa9", "caf%C3%A9"},
                        Case{"...", "..."}, Case{"%2F", "%252F"}}) {
    auto path = Path("api/groups/{}/clusters/{}", {{"groupId", "5e2211c17a3e5a48f5497de3"}, {"name", c.value}});
    ASSERT_TRUE(path) << c.value;
    EXPECT_EQ(*path, "api/groups/5e2211c17a3e5a48f5497de3/clusters/" + c.want);
  }
  // Exactly "." and ".." are refused. The message names the argument by the name given in the list
  // ("clusterName"), and the error is an ArgError.
  for (std::string dots : {".", ".."}) {
    auto path = Path("api/groups/{}/clusters/{}", {{"groupId", "g"}, {"clusterName", dots}});
    ASSERT_FALSE(path);
    EXPECT_EQ(path.error().Message(), "clusterName is invalid because cannot be a relative path segment");
    EXPECT_NE(path.error().As<ArgError>(), nullptr);
  }
}

// A service method's row is checked at compile time against this count, so it
// must be the number of "{}" that Path fills, however the braces sit.
TEST(Path, PlaceholdersCountsTheSegmentsPathFills) {
  struct Case {
    std::string_view format;
    std::size_t count;
    std::string filled;  // from the arguments "1", "2", "3"
  };
  // Only an adjacent "{}" pair is a placeholder. In "{{}}" the inner pair is the one filled,
  // giving "{1}"; "a/{/b}" has none. Arguments beyond the placeholder count are ignored without
  // error, as the empty format with three arguments shows.
  for (const Case& c : {Case{"api/{}/x/{}", 2, "api/1/x/2"}, Case{"{}{}", 2, "12"}, Case{"{{}}", 1, "{1}"},
                        Case{"{}}{", 1, "1}{"}, Case{"a/{/b}", 0, "a/{/b}"}, Case{"", 0, ""}}) {
    EXPECT_EQ(Placeholders(c.format), c.count) << c.format;
    auto path = Path(c.format, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    ASSERT_TRUE(path) << c.format;
    EXPECT_EQ(*path, c.filled);
  }
}

TEST(Paging, LinksGiveLastPageAndCurrentPage) {
  struct Case {
    NullableLinks links;
    bool last;
    std::string page;  // number or error text
  };
  // With no links, or only a null entry, there is no self link: IsLastPage is true and CurrentPage
  // fails. IsLastPage is false only in the third case, which has a next link, even with a null
  // entry before it. CurrentPage reads pageNum from the self link, so "pageNum=3&itemsPerPage=2"
  // gives 3, while a missing pageNum fails as an empty number.
  const Case cases[] = {
      {{}, true, "no self link found"},
      {{std::nullopt}, true, "no self link found"},
      {{Link{"self", "https://h/api?pageNum=3&itemsPerPage=2"}, std::nullopt, Link{"next", "https://h/api?pageNum=4"}},
       false, "3"},
      {{Link{"self", "https://h/api?itemsPerPage=2"}}, true,
       "error getting current page: parsing \"\": invalid syntax"},
      {{Link{"self", "https://h/api?pageNum=two"}}, true,
       "error getting current page: parsing \"two\": invalid syntax"},
  };
  for (const Case& c : cases) {
    Response response;
    response.Links = c.links;
    EXPECT_EQ(response.IsLastPage(), c.last);
    auto page = response.CurrentPage();
    // The number and the error text share one string so that each case can expect either.
    EXPECT_EQ(page ? std::to_string(*page) : page.error().Message(), c.page);
  }
}

TEST(ServiceVersionHeader, PartsFillTheirFields) {
  struct Case {
    std::string header;
    std::optional<ServiceVersion> want;
  };
  // A later gitHash replaces an earlier one. Unknown keys and a bare key are skipped. "
  // versionString = 1.2 " fills nothing, "gitHash=x=y" gives "x", and only the empty header gives
  // no version at all.
  const Case cases[] = {
      {"gitHash=abc123; versionString=v20230101", ServiceVersion{"abc123", "v20230101"}},
      {"  versionString = 1.2 ;gitHash=x=y", ServiceVersion{"x", ""}},
      {"versionString=1.2", ServiceVersion{"", "1.2"}},
      {"gitHash=a;gitHash=b;other=c;gitHash", ServiceVersion{"b", ""}},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseServiceVersion(c.header), c.want) << c.header;
}

class DoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each On fixes the answer for one method and path. Together they cover a JSON API error, a
    // non-JSON error, a JSON error with trailing text, a record with an extra key and trailing
    // text, a wrongly typed field, an empty 200, a 204, raw bytes with their own content type, a
    // version header and an echo of the request body.
    fake_.On("GET", "/api/notfound",
             {404, R"({"detail":"No cluster named x.","error":404,"errorCode":"CLUSTER_NOT_FOUND","reason":"Not Found"})"});
    fake_.On("GET", "/api/gateway", {502, "<html>secret-token bad gateway</html>", "text/html"});
    fake_.On("GET", "/api/trailing", {400, R"({"errorCode":"X","detail":"d"} {"more":1})"});
    fake_.On("GET", "/api/record", {200, R"({"name":"c1","count":3,"extra":true} trailing)"});
    fake_.On("GET", "/api/wrongtype", {200, R"({"name":"c1","count":"three"})"});
    fake_.On("GET", "/api/empty", {200, ""});
    fake_.On("DELETE", "/api/gone", {204});
    fake_.On("GET", "/api/file.gz", {200, std::string("\x1f\x8b\x08\x00gzip-bytes", 14), "application/gzip"});
    fake_.On("GET", "/api/private/unauth/version",
             {200, "ignored", "text/plain",
              {{"X-Tessera-Service-Version", "gitHash=deadbeef; versionString=master-20230101"}}});
    fake_.On("PUT", "/api/echo", {.echo = true});
    base_ = fake_.BaseURL();
    // Expected messages below append "/api/..." to base_, and ClientFor adds the slash back for
    // the client.
    base_.pop_back();  // without the closing "/"
    client_ = ClientFor(base_);
  }

  // A build failure is returned as the status, so each test checks a single Status whether the
  // request failed to build or failed in Do; the method defaults to GET.
  Status Get(const std::string& path, Target target, Response* response, std::string method = "GET") {
    auto request = client_->NewRequest(ctx_, method, path);
    if (!request) return Fail(request.error());
    return client_->Do(ctx_, *request, target, response);
  }

  clitest::FakeService fake_{clitest::kNoAuth};
  std::string base_;
  std::shared_ptr<Client> client_;
  Context ctx_ = Context::Background();
};

TEST_F(DoTest, APIErrorsPrintMethodURLStatusCodeAndDetail) {
  Response response;
  coreTestRecord untouched{.Name = "keep"};
  auto status = Get("api/notfound", Target::Into(untouched), &response);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(),
            "GET " + base_ + "/api/notfound: 404 (request \"CLUSTER_NOT_FOUND\") No cluster named x.");
  const auto* api = status.error().As<ErrorResponse>();
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(api->HTTPCode, 404);
  EXPECT_EQ(api->Reason, "Not Found");
  // On an API error, the response still records the HTTP answer, but the decode target keeps its
  // old value.
  EXPECT_EQ(response.Response->status_code, 404);
  EXPECT_EQ(untouched.Name, "keep");

  // With Response cleared, the copy still matches the returned error; changing Detail makes it
  // stop matching.
  ErrorResponse same = *api;
  same.Response = nullptr;
  EXPECT_TRUE(same.Is(status.error()));
  same.Detail = "other";
  EXPECT_FALSE(same.Is(status.error()));
}

TEST_F(DoTest, NonJSONErrorBodyGoesToReasonAndNeverToTheLog) {
  ::testing::internal::CaptureStderr();
  auto status = Get("api/gateway", Target(), nullptr);
  std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(status);
  // Nothing decodes from a non-JSON body, so the code is empty and the message ends after it with
  // a space. HTTPCode is read from the body's "error" field, not from the HTTP status, so it stays
  // 0 even though the status is 502.
  EXPECT_EQ(status.error().Message(), "GET " + base_ + "/api/gateway: 502 (request \"\") ");
  const auto* api = status.error().As<ErrorResponse>();
  EXPECT_EQ(api->HTTPCode, 0);
  EXPECT_EQ(api->Reason, "<html>secret-token bad gateway</html>");
  // The debug log reports the decode failure but must hold none of the body's text.
  EXPECT_NE(log.find("[DEBUG] unmarshal error response: "), std::string::npos) << log;
  EXPECT_EQ(log.find("secret-token"), std::string::npos) << log;
  EXPECT_EQ(log.find("<html"), std::string::npos) << log;

  ::testing::internal::CaptureStderr();
  // A JSON error followed by more text counts as undecodable, so the whole body becomes Reason and
  // none of it reaches the log.
  status = Get("api/trailing", Target(), nullptr);
  log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status.error().As<ErrorResponse>()->Reason, R"({"errorCode":"X","detail":"d"} {"more":1})");
  EXPECT_NE(log.find("[DEBUG] unmarshal error response: "), std::string::npos) << log;
  EXPECT_EQ(log.find("more"), std::string::npos) << log;
}

TEST_F(DoTest, DecodingTargetsAndEmptyAnswers) {
  Response response;
  coreTestRecord record;
  // A success answer is decoded even with an unknown key and text after the object.
  ASSERT_TRUE(Get("api/record", Target::Into(record), &response));
  EXPECT_EQ(record.Name, "c1");
  EXPECT_EQ(record.Count, 3);

  coreTestRecord wrong;
  Response failed;
  auto status = Get("api/wrongtype", Target::Into(wrong), &failed);
  EXPECT_FALSE(status);
  // A type mismatch fails Do, but the fields decoded before it stay set, and the response is still
  // filled.
  EXPECT_EQ(wrong.Name, "c1");
  ASSERT_TRUE(failed.Response);
  EXPECT_EQ(failed.Response->status_code, 200);

  coreTestRecord empty{.Name = "as before"};
  // An empty 200 body is no error and leaves the target unchanged; a 204 read with an empty Target
  // also succeeds.
  EXPECT_TRUE(Get("api/empty", Target::Into(empty), nullptr));
  EXPECT_EQ(empty.Name, "as before");
  EXPECT_TRUE(Get("api/gone", Target(), nullptr, "DELETE"));
}

class FailingSink : public ByteSink {
 public:
  // Every write fails, to show that a sink error becomes Do's own status.
  Status Write(std::string_view) override { return Fail("write /tmp/out: no space left on device"); }
};

TEST_F(DoTest, DownloadsReachTheSinkOnlyOnSuccess) {
  StringSink sink;
  auto request = client_->NewGZipRequest(ctx_, "GET", "api/file.gz");
  // The answer's bytes reach the sink exactly as sent.
  ASSERT_TRUE(client_->Do(ctx_, *request, sink));
  EXPECT_EQ(sink.text, std::string("\x1f\x8b\x08\x00gzip-bytes", 14));

  StringSink untouched;
  // An error answer writes nothing to the sink.
  EXPECT_FALSE(client_->Do(ctx_, *client_->NewGZipRequest(ctx_, "GET", "api/notfound"), untouched));
  EXPECT_EQ(untouched.text, "");

  FailingSink full;
  Response response;
  // The same request, passed by lvalue above, is sent again here. The sink's error comes back
  // unchanged, and the response stays unfilled.
  auto status = client_->Do(ctx_, *request, full, &response);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().Message(), "write /tmp/out: no space left on device");
  EXPECT_FALSE(response.Response);
}

// Notes whether the request's body was still held when the answer began.
class BodyWatch : public ByteSink {
 public:
  explicit BodyWatch(std::weak_ptr<const std::string> body) : body_(std::move(body)) {}
  Status Write(std::string_view bytes) override {
    // Only the first write records whether the body is still alive, which is the moment the answer
    // starts; later writes only append.
    if (received.empty()) body_held = !body_.expired();
    received.append(bytes);
    return Ok();
  }
  // Starts true, so that if no bytes ever arrive the check that it became false fails.
  bool body_held = true;
  std::string received;

 private:
  std::weak_ptr<const std::string> body_;
};

// A large request body and its decoded answer are never held at once: a
// request handed over lets its body go before the answer is read.
TEST_F(DoTest, ARequestHandedOverLetsItsBodyGoBeforeTheAnswerIsRead) {
  const coreTestRecord record{.Name = "sent", .Count = 7};
  auto request = client_->NewRequest(ctx_, "PUT", "api/echo", wire::RefOf(record));
  ASSERT_TRUE(request);
  // The watch holds only a weak reference, so it does not by itself keep the body alive.
  BodyWatch watch(request->body);
  Response response;
  // Moving the request hands over its body, which Do releases before the echoed answer reaches the
  // sink.
  ASSERT_TRUE(client_->Do(ctx_, std::move(*request), watch, &response));
  EXPECT_EQ(watch.received, R"({"name":"sent","count":7})" "\n");
  EXPECT_FALSE(watch.body_held);
  // The response's copy of the request keeps no body.
  EXPECT_FALSE(response.Response->request.body);
  EXPECT_EQ(response.Response->request.method, "PUT");  // still there for messages
}

TEST_F(DoTest, ServiceVersionComesFromTheHeader) {
  // The version is read from the header on the unauthenticated version path, not from the body
  // text "ignored".
  auto version = client_->ServiceVersion->Get(ctx_);
  ASSERT_TRUE(version) << version.error().Message();
  EXPECT_EQ(*version, (ServiceVersion{"deadbeef", "master-20230101"}));
  // String writes the two fields back in the header's own form.
  EXPECT_EQ((*version)->String(), "gitHash=deadbeef; versionString=master-20230101");
}

TEST_F(DoTest, CancelledContextReplacesTheTransportError) {
  Context cancelled = Context::Background();
  // The context is cancelled before the request is built. Building still succeeds, and Do returns
  // an error matching Context::Canceled instead of the transport's error.
  cancelled.Cancel();
  auto request = client_->NewRequest(cancelled, "GET", "api/record");
  auto status = client_->Do(cancelled, *request, Target());
  ASSERT_FALSE(status);
  EXPECT_TRUE(status.error().Is(Context::Canceled()));
}

}  // namespace
}  // namespace tessocli::tesseracirra
