#include "internal/http/client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "internal/http/curl_transport.h"
#include "internal/clitest/fake_service.h"

namespace tessocli::http {
namespace {

using clitest::FakeService;

// Records what reached the transport, so the redirect rules can be checked
// without a network.
class RecordingTransport : public RoundTripper {
 public:
  explicit RecordingTransport(std::shared_ptr<RoundTripper> inner) : inner_(std::move(inner)) {}
  Result<Response> RoundTrip(const Request& request) override {
    seen.push_back(request);
    return inner_->RoundTrip(request);
  }
  std::vector<Request> seen;

 private:
  std::shared_ptr<RoundTripper> inner_;
};

Request Make(std::string method, std::string url, std::string body = "") {
  Request request;
  request.method = std::move(method);
  request.url = std::move(url);
  if (!body.empty()) request.body = std::make_shared<const std::string>(std::move(body));
  return request;
}

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_.OnMatch("POST", "/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("X-Method", req.method);
      res.set_header("X-Agent", req.get_header_value("User-Agent"));
      res.set_header("X-Accept", req.has_header("Accept") ? req.get_header_value("Accept") : "<none>");
      res.set_content(req.body, "text/plain");
    });
    fake_.On("GET", "/big", {200, std::string(1 << 20, 'x'), "application/octet-stream"});
    fake_.On("GET", "/loop", {302, "", "", {{"Location", "/loop"}}});
    fake_.OnMatch("POST", "/moved", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect("/landing?from=" + req.get_param_value("code"), std::stoi(req.get_param_value("code")));
    });
    auto landing = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + " " + req.body + " " + req.get_header_value("Content-Type"), "text/plain");
    };
    for (const char* method : {"GET", "POST", "PUT"}) fake_.OnMatch(method, "/landing", landing);
    base_ = fake_.BaseURL();
    base_.pop_back();  // without the closing "/"
    curl_ = std::make_shared<CurlTransport>(TransportSettings{});
  }

  FakeService fake_{clitest::kNoAuth};
  std::string base_;
  std::shared_ptr<CurlTransport> curl_;
};

TEST_F(ClientTest, SendsOnlyTheCallersHeadersAndStreamsTheAnswer) {
  Client client(curl_);
  auto request = Make("POST", base_ + "/echo", "{\"a\":\"<&>\"}\n");
  request.headers.Set("User-Agent", "tessocli/test");
  auto response = client.Do(request);
  ASSERT_TRUE(response) << response.error().Message();
  EXPECT_EQ(response->status_code, 200);
  EXPECT_EQ(response->headers.Get("x-method"), "POST");
  EXPECT_EQ(response->headers.Get("X-Agent"), "tessocli/test");
  EXPECT_EQ(response->headers.Get("X-Accept"), "<none>");
  EXPECT_EQ(response->content_length, 12);
  EXPECT_EQ(ReadAll(*response->body).value(), "{\"a\":\"<&>\"}\n");
}

TEST_F(ClientTest, DrainedAnswersLeaveTheirConnectionForReuse) {
  std::vector<int> ports;
  fake_.OnMatch("GET", "/port", [&](const httplib::Request& req, httplib::Response& res) {
    ports.push_back(req.remote_port);
    res.set_content("ok", "text/plain");
  });
  Client client(curl_);
  for (int i = 0; i < 3; ++i) {
    auto response = client.Do(Make("GET", base_ + "/port"));
    ASSERT_TRUE(response);
    DrainAndClose(*response);
  }
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[0], ports[1]);
  EXPECT_EQ(ports[1], ports[2]);
}

TEST_F(ClientTest, LargeBodyArrivesWhole) {
  Client client(curl_);
  auto response = client.Do(Make("GET", base_ + "/big"));
  ASSERT_TRUE(response);
  EXPECT_EQ(ReadAll(*response->body).value().size(), std::size_t{1} << 20);
}

TEST_F(ClientTest, RedirectsFollowTheMethodRules) {
  struct Case {
    int code;
    std::string want;
  };
  for (const Case& c : {Case{301, "GET  "}, Case{302, "GET  "}, Case{303, "GET  "},
                        Case{307, "POST payload application/json"}, Case{308, "POST payload application/json"}}) {
    Client client(curl_);
    auto request = Make("POST", base_ + "/moved?code=" + std::to_string(c.code), "payload");
    request.headers.Set("Content-Type", "application/json");
    auto response = client.Do(request);
    ASSERT_TRUE(response) << c.code << ": " << response.error().Message();
    EXPECT_EQ(response->status_code, 200) << c.code;
    EXPECT_EQ(ReadAll(*response->body).value(), c.want) << c.code;
  }
}

TEST_F(ClientTest, StopsAfterTenRedirects) {
  auto recorder = std::make_shared<RecordingTransport>(curl_);
  Client client(recorder);
  auto response = client.Do(Make("GET", base_ + "/loop"));
  ASSERT_FALSE(response);
  EXPECT_EQ(response.error().Message(), "Get \"" + base_ + "/loop\": stopped after 10 redirects");
  EXPECT_EQ(recorder->seen.size(), 11u);
}

TEST_F(ClientTest, CredentialsStayWithTheFirstOrigin) {
  FakeService other(clitest::kNoAuth);
  other.OnMatch("GET", "/landing", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("Authorization"), "text/plain");
  });
  std::string other_base = other.BaseURL();
  other_base.pop_back();
  const std::string no_host = "http:///" + other_base.substr(std::string("http://").size()) + "/landing";
  struct Case {
    std::string location;
    bool credentials;
    std::string refusal;  // part of the error; empty where the redirect is followed
  };
  // Same host and scheme but another port is another origin. A target
  // without a host is not followed, whatever a library would make of it.
  int hop = 0;
  for (const Case& c : {Case{"/landing", true, ""}, Case{other_base + "/landing", false, ""},
                        Case{"ftp://127.0.0.1/x", false, "unsupported protocol scheme \"ftp\""},
                        Case{no_host, false,
                             "redirect to \"" + no_host + "\": its authority holds no host with an optional numeric port"}}) {
    std::string path = "/hop" + std::to_string(hop++);
    fake_.OnMatch("GET", path, [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(c.location); });
    auto recorder = std::make_shared<RecordingTransport>(curl_);
    Client client(recorder);
    auto request = Make("GET", base_ + path);
    request.headers.Set("Authorization", "Digest secret");
    auto response = client.Do(request);
    if (!c.refusal.empty()) {
      ASSERT_FALSE(response) << c.location;
      EXPECT_EQ(response.error().Message(), "Get \"" + base_ + path + "\": " + c.refusal);
      EXPECT_EQ(recorder->seen.size(), 1u);
      continue;
    }
    ASSERT_TRUE(response) << response.error().Message();
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[1].send_credentials, c.credentials) << c.location;
    EXPECT_EQ(recorder->seen[1].headers.Has("Authorization"), c.credentials) << c.location;
  }
}

TEST_F(ClientTest, CancelledContextIsReportedInsteadOfTheTransportError) {
  // The answer waits until the call has returned, so only the cancellation,
  // sent once the request has arrived, can end the call.
  std::atomic<bool> arrived{false};
  std::promise<void> returned;
  fake_.OnMatch("GET", "/held", [&arrived, over = returned.get_future().share()](const httplib::Request&,
                                                                                 httplib::Response& res) {
    arrived = true;
    arrived.notify_one();
    over.wait_for(std::chrono::minutes(1));  // bounds only a cancellation that never comes
    res.set_content("late", "text/plain");
  });
  Client client(curl_);
  auto request = Make("GET", base_ + "/held");
  std::thread canceller([&arrived, ctx = request.ctx] {
    arrived.wait(false);
    ctx.Cancel();
  });
  auto response = client.Do(request);
  returned.set_value();
  arrived = true;  // lets the canceller go should the request never have arrived
  arrived.notify_one();
  canceller.join();
  ASSERT_FALSE(response);
  EXPECT_TRUE(response.error().Is(Context::Canceled()));
}

TEST_F(ClientTest, RefusedConnectionNamesTheRequest) {
  fake_.Stop();
  Client client(curl_);
  auto response = client.Do(Make("GET", base_ + "/gone"));
  ASSERT_FALSE(response);
  EXPECT_TRUE(response.error().Message().starts_with("Get \"" + base_ + "/gone\": ")) << response.error().Message();
}

// The user part runs to the authority's last "@": a password may hold "@".
// (A reading up to the first "@" would find the host "localhost" here, so no
// reading leaves this machine.) An authority that reads no host is refused
// before anything is sent, its password shown nowhere.
TEST_F(ClientTest, AnAddressGoesWhereItsLastAtPlacesTheHost) {
  fake_.OnMatch("GET", "/who", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_header_value("Authorization") + " " + req.get_header_value("Host"), "text/plain");
  });
  const std::string authority = base_.substr(std::string("http://").size());
  Client client(curl_);
  auto response = client.Do(Make("GET", "http://admin:P@localhost@" + authority + "/who"));
  ASSERT_TRUE(response) << response.error().Message();
  EXPECT_EQ(ReadAll(*response->body).value(), "Basic YWRtaW46UEBsb2NhbGhvc3Q= " + authority);

  auto refused = client.Do(Make("GET", "http://u:SE/S3cR3t@" + authority + "/who"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(), "Get \"http://u:***@" + authority +
                                           "/who\": its authority holds no host with an optional numeric port");
  // Without "scheme://" the user is no scheme, and the transport guesses none.
  auto unsent = client.Do(Make("GET", "user:S3cR3t@" + authority + "/who"));
  ASSERT_FALSE(unsent);
  EXPECT_EQ(unsent.error().Message(), "Get \"user:***@" + authority + "/who\": unsupported protocol scheme \"\"");
  EXPECT_EQ(fake_.Requests().size(), 1u);
}

// The transport's library spells some hosts its own way; each spelling of
// the host the address names reaches it.
TEST_F(ClientTest, EverySpellingOfTheHostReachesIt) {
  fake_.On("GET", "/here", {200, "here", "text/plain"});
  const std::string port = base_.substr(base_.rfind(':') + 1);
  Client client(curl_);
  for (const std::string host : {"127.1", "0x7f.0.0.1", "LOCALHOST", "%6Cocalhost"}) {
    auto response = client.Do(Make("GET", "HTTP://u:p@" + host + ":0" + port + "/here"));
    ASSERT_TRUE(response) << host << ": " << response.error().Message();
    EXPECT_EQ(ReadAll(*response->body).value(), "here") << host;
  }
}

// The transport compares its library's reading with the address as its user
// wrote it, not only with the URL built on it: while a request keeps to its
// first origin (it may carry credentials), another host or port is refused.
TEST_F(ClientTest, ARequestLandsOnlyWhereItsWrittenAddressSays) {
  fake_.On("GET", "/here", {200, "here", "text/plain"});
  const std::string authority = base_.substr(std::string("http://").size());
  Request built_elsewhere = Make("GET", base_ + "/here");
  built_elsewhere.written_address = "http://u:p@10.9.8.7.nip.io:" + authority.substr(authority.find(':') + 1) + "/";
  auto refused = curl_->RoundTrip(built_elsewhere);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message(),
            "Get \"" + base_ + "/here\": the transport reads another scheme, host or port in it");
  EXPECT_TRUE(fake_.Requests().empty());

  built_elsewhere.send_credentials = false;  // a redirect left the origin
  EXPECT_TRUE(curl_->RoundTrip(built_elsewhere));
  Request as_written = Make("GET", base_ + "/here");
  as_written.written_address = "HTTP://" + authority + "/api/";
  EXPECT_TRUE(curl_->RoundTrip(as_written));
  EXPECT_EQ(fake_.Requests().size(), 2u);
}

TEST(Drain, ReadsSmallBodiesAndClosesAll) {
  struct Case {
    std::int64_t announced;
    std::size_t size;
    std::size_t left_after;
  };
  for (const Case& c : {Case{-1, 100, 0}, Case{2048, 2048, 0}, Case{5000, 5000, 5000}, Case{-1, 3000, 952}}) {
    Response response;
    response.content_length = c.announced;
    auto body = std::make_unique<StringBody>(std::string(c.size, 'x'));
    auto* raw = body.get();
    response.body = std::move(body);
    DrainAndClose(response);
    EXPECT_TRUE(raw->closed());
    EXPECT_EQ(ReadAll(*raw).value().size(), c.left_after) << c.announced << "/" << c.size;
  }
}

TEST(ReadAll, FailsOncePastItsLimit) {
  StringBody exact(std::string(40000, 'x'));
  EXPECT_EQ(ReadAll(exact, 40000).value().size(), 40000u);
  StringBody longer(std::string(40001, 'x'));
  auto read = ReadAll(longer, 40000);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().Message(), "http: the answer is longer than 40000 bytes");
}

}  // namespace
}  // namespace tessocli::http
