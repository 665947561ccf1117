#pragma once
// Test support: a fake service on 127.0.0.1 that answers every request with one
// canned JSON body and records what it got, with a client of the caller's kind
// pointed at it. The server lives in recording_fake.cpp so that tests including
// this header do not compile the HTTP server's header again.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessocli::testsupport {

struct RecordedRequest {
  std::string method;
  std::string target;  // as sent: path and query still escaped
  std::string body;
  std::string accept;  // the Accept header
};

class RecordingServer {
 public:
  explicit RecordingServer(std::string answer = "{}");
  ~RecordingServer();
  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  // "http://127.0.0.1:port/"
  const std::string& base_url() const;
  // Every later request gets this body with status 200.
  void Answer(std::string body, std::string content_type = "application/json");
  // Every later request gets this status, and this body unless it is empty.
  void Reply(int status, std::string body, std::string content_type = "application/json");
  std::vector<RecordedRequest> seen() const;
  // The same requests as text: "METHOD target", their bodies, "METHOD target body".
  std::vector<std::string> targets() const;
  std::vector<std::string> bodies() const;
  std::vector<std::string> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// NewClient and SetBaseURL are a client package's constructor and base-URL
// option, e.g. RecordingFake<tesseracirra::New, tesseracirra::SetBaseURL>.
template <auto NewClient, auto SetBaseURL>
class RecordingFake : public RecordingServer {
 public:
  using Client = typename decltype(NewClient(nullptr, {}))::value_type::element_type;

  explicit RecordingFake(std::string answer = "{}")
      : RecordingServer(std::move(answer)), client_(NewClient(nullptr, {SetBaseURL(base_url())}).value()) {}

  Client& client() { return *client_; }

 private:
  std::shared_ptr<Client> client_;
};

}  // namespace tessocli::testsupport
