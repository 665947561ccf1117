#include "internal/version/release.h"

#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "internal/context/context.h"
#include "internal/http/client.h"

namespace tessocli::version {

namespace {

// Cancels ctx once the time is up, unless it is dismissed first.
class Deadline {
 public:
  Deadline(Context ctx, std::chrono::milliseconds after)
      : watcher_([this, ctx, after] {
          std::unique_lock lock(mutex_);
          if (!dismissed_.wait_for(lock, after, [this] { return done_; })) ctx.Cancel();
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    dismissed_.notify_one();
    watcher_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable dismissed_;
  bool done_ = false;
  std::thread watcher_;  // last: starts once the members it uses exist
};

std::string TextField(const nlohmann::json& doc, const char* key) {
  auto it = doc.find(key);
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::chrono::system_clock::time_point ParsePublishedAt(std::string_view text) {
  std::tm tm{};
  int consumed = 0;
  std::string s(text);
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &consumed) != 6) {
    return {};
  }
  std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
  while (!rest.empty() && (rest.front() == '.' || (rest.front() >= '0' && rest.front() <= '9'))) rest.remove_prefix(1);
  long offset_seconds = 0;
  if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
    int hours = 0, minutes = 0;
    if (std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &hours, &minutes) != 2) return {};
    offset_seconds = (rest[0] == '-' ? -1 : 1) * (hours * 3600L + minutes * 60L);
  } else if (rest != "Z" && rest != "z") {
    return {};
  }
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  std::time_t utc = ::timegm(&tm);
  return std::chrono::system_clock::from_time_t(utc - offset_seconds);
}

Result<ReleaseInformation> ReleaseVersionFetcher::LatestVersion() {
  http::Request request;
  request.url = LatestReleaseURL();
  request.headers.Set("Accept", "application/json");
  Deadline deadline(request.ctx, timeout_);
  auto response = http::DefaultClient()->Do(request);
  if (!response) return Fail(response.error());
  auto body = http::ReadAll(*response->body);
  response->body->Close();
  if (!body) return Fail(body.error());
  if (response->status_code < 200 || response->status_code > 299) {
    return Fail(Errorf("release lookup: {}", response->status));
  }
  auto doc = nlohmann::json::parse(*body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail("release lookup: the answer is no JSON object");
  return ReleaseInformation{TextField(doc, "tag_name"), ParsePublishedAt(TextField(doc, "published_at"))};
}

}  // namespace tessocli::version
