/*
 * Keeps the fake server and everything its handler touches in one State behind a pointer, so the
 * handler can hold that pointer for the whole life of the server inside it. The constructor routes
 * all five methods on every path to one handler. The handler records each request and answers with
 * the current status, body and type under the same mutex that Answer, Reply and seen take. The
 * text accessors copy the record out under that lock and then format the copy.
 */
#include "internal/testsupport/recording_fake.h"

#include <mutex>

#include "internal/http/fake_server.h"

namespace tessocli::testsupport {

struct RecordingServer::State {
  http::testing::FakeServer<> server;
  std::string base_url;
  mutable std::mutex mu;
  std::vector<RecordedRequest> seen;
  std::string answer;
  std::string content_type = "application/json";
  int status = 200;
  // When false, an empty answer sends only the status and no content. Reply clears it and Answer
  // sets it again.
  bool body_when_empty = true;
};

RecordingServer::RecordingServer(std::string answer) : state_(std::make_unique<State>()) {
  state_->answer = std::move(answer);
  // Captures the State pointer rather than this. The State outlives every call, since the server
  // member that makes the calls is destroyed with it.
  auto handler = [state = state_.get()](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(state->mu);
    state->seen.push_back({req.method, req.target, req.body, req.get_header_value("Accept")});
    res.status = state->status;
    // With Reply(204, "") a response carries only its status. After Answer("") or the constructor,
    // the empty body is still sent with its content type.
    if (state->body_when_empty || !state->answer.empty()) res.set_content(state->answer, state->content_type);
  };
  auto& s = state_->server.server();
  s.Get(".*", handler);
  s.Post(".*", handler);
  s.Put(".*", handler);
  s.Patch(".*", handler);
  s.Delete(".*", handler);
  state_->base_url = state_->server.Start() + "/";
}

RecordingServer::~RecordingServer() = default;

const std::string& RecordingServer::base_url() const { return state_->base_url; }

// Goes through Reply, then turns body_when_empty back on, so an empty body is still sent with its
// content type.
void RecordingServer::Answer(std::string body, std::string content_type) {
  Reply(200, std::move(body), std::move(content_type));
  std::lock_guard lock(state_->mu);
  state_->body_when_empty = true;
}

void RecordingServer::Reply(int status, std::string body, std::string content_type) {
  std::lock_guard lock(state_->mu);
  state_->status = status;
  state_->answer = std::move(body);
  state_->content_type = std::move(content_type);
  state_->body_when_empty = false;
}

// A copy taken under the lock, so a test can read it while requests keep arriving.
std::vector<RecordedRequest> RecordingServer::seen() const {
  std::lock_guard lock(state_->mu);
  return state_->seen;
}

namespace {

// Formats every recorded request with `format`, in the order they arrived. For example, a GET of
// /v1/x?a=b gives "GET /v1/x?a=b" from targets().
template <class Format>
std::vector<std::string> Each(const std::vector<RecordedRequest>& seen, Format format) {
  std::vector<std::string> out;
  out.reserve(seen.size());
  for (const auto& r : seen) out.push_back(format(r));
  return out;
}

}  // namespace

std::vector<std::string> RecordingServer::targets() const {
  return Each(seen(), [](const RecordedRequest& r) { return r.method + " " + r.target; });
}

std::vector<std::string> RecordingServer::bodies() const {
  return Each(seen(), [](const RecordedRequest& r) { return r.body; });
}

std::vector<std::string> RecordingServer::requests() const {
  return Each(seen(), [](const RecordedRequest& r) { return r.method + " " + r.target + " " + r.body; });
}

}  // namespace tessocli::testsupport
