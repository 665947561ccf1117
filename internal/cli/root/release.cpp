/*
 * Asks a release URL for the latest release and decodes its tag_name and published_at fields.
 * LatestVersion sends a JSON GET while a Deadline cancels the request's context once timeout_
 * passes, unless the call returns first. It reads at most kMaxAnswerBytes of body and rejects
 * non-2xx statuses before decoding. ParsePublishedAt accepts only a full date-time of the form
 * YYYY-MM-DDThh:mm:ss with an optional fraction and a zone of Z or ±hh:mm, and returns it as a UTC
 * time point.
 */
#include "internal/cli/root/release.h"

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "internal/context/context.h"
#include "internal/http/client.h"
#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::root {

namespace {

// A real answer is a few kilobytes; one past this is no release, and an
// endless one must not grow the process until the time-out.
constexpr std::size_t kMaxAnswerBytes = std::size_t{1} << 20;

// Cancels ctx once the time is up, unless it is dismissed first.
class Deadline {
 public:
  // The watcher captures this, so it relies on mutex_, dismissed_ and done_ being built before
  // watcher_, which their declaration order ensures.
  Deadline(Context ctx, std::chrono::milliseconds after)
      : watcher_(signalcleanup::ThreadWithSignalsHeld([this, ctx, after] {
          std::unique_lock lock(mutex_);
          // The predicate makes a spurious wake-up wait again; wait_for returns false only when
          // the time runs out with done_ still false, and only then is ctx cancelled.
          if (!dismissed_.wait_for(lock, after, [this] { return done_; })) ctx.Cancel();
        })) {}
  // done_ is set under the lock so the watcher cannot miss the notice between checking the
  // predicate and waiting. join then keeps the thread from outliving the members it uses.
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

// The text at key: none when absent or null, an error when it is no text.
Result<std::optional<std::string>> TextField(const nlohmann::json& doc, const char* key) {
  // doc must be an object, which DecodeRelease checks before any call.
  auto it = doc.find(key);
  if (it == doc.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) return Fail(Errorf("release lookup: {} is no text", key));
  // Any other present value, such as a number, is an error rather than an absent field.
  return it->get<std::string>();
}

// Reads exactly `width` decimal digits at the front of text.
std::optional<int> Digits(std::string_view& text, std::size_t width) {
  // text advances only on success. From "0412" with width 2 this returns 4 and leaves "12"; on
  // failure text is left unchanged.
  if (text.size() < width) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Callers pass widths of at most 4, so value cannot overflow.
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(width);
  return value;
}

// Consumes the character only when it matches.
bool Skip(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The Gregorian rule: a year divisible by 100 but not by 400 gets 28 days in February. month
  // must be 1 to 12, which the caller checks first.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The zone of a time: "Z" or an offset "+hh:mm"/"-hh:mm", in seconds east.
std::optional<long> ZoneOffset(std::string_view text) {
  // "-05:30" gives -(5*3600 + 30*60) = -19800.
  if (text == "Z" || text == "z") return 0L;
  // Exactly six characters, so "+0530" or a zone followed by more text is refused.
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  auto hours = Digits(text, 2);
  if (!hours || !Skip(text, ':')) return std::nullopt;
  auto minutes = Digits(text, 2);
  if (!minutes || !text.empty() || *hours > 23 || *minutes > 59) return std::nullopt;
  return sign * (*hours * 3600L + *minutes * 60L);
}

}  // namespace

// Seconds are required, a second of 60 is refused, and a fraction is accepted but dropped, so the
// result has whole-second precision.
std::optional<std::chrono::system_clock::time_point> ParsePublishedAt(std::string_view text) {
  std::tm tm{};
  auto year = Digits(text, 4);
  if (!year || !Skip(text, '-')) return std::nullopt;
  auto month = Digits(text, 2);
  if (!month || !Skip(text, '-') || *month < 1 || *month > 12) return std::nullopt;
  auto day = Digits(text, 2);
  // The day is checked against its month's length, so a 30th of February is refused.
  if (!day || (!Skip(text, 'T') && !Skip(text, 't')) || *day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
  auto hour = Digits(text, 2);
  if (!hour || !Skip(text, ':') || *hour > 23) return std::nullopt;
  auto minute = Digits(text, 2);
  if (!minute || !Skip(text, ':') || *minute > 59) return std::nullopt;
  auto second = Digits(text, 2);
  if (!second || *second > 59) return std::nullopt;
  // A '.' needs at least one digit after it. If digits run to the end, nothing is left for the
  // zone and ZoneOffset fails.
  if (Skip(text, '.')) {
    const std::size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits == std::string_view::npos ? text.size() : digits);
  }
  auto offset = ZoneOffset(text);
  if (!offset) return std::nullopt;
  tm.tm_year = *year - 1900;
  tm.tm_mon = *month - 1;
  tm.tm_mday = *day;
  tm.tm_hour = *hour;
  tm.tm_min = *minute;
  tm.tm_sec = *second;
  // timegm reads tm as UTC, and subtracting the offset moves local time to UTC: "10:00:00+02:00"
  // gives 10:00 minus 7200 seconds, that is 08:00 UTC.
  return std::chrono::system_clock::from_time_t(::timegm(&tm) - *offset);
}

Result<ReleaseInformation> DecodeRelease(std::string_view body) {
  // With exceptions off, malformed JSON yields a discarded value instead of throwing.
  auto doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Fail("release lookup: the answer is no JSON object");
  auto tag = TextField(doc, "tag_name");
  if (!tag) return Fail(tag.error());
  auto published = TextField(doc, "published_at");
  if (!published) return Fail(published.error());
  // A missing tag_name gives an empty tag, and PublishedAt stays the default time point when
  // published_at is absent or null.
  ReleaseInformation release{tag->value_or(""), {}};
  if (!*published) return release;
  auto time = ParsePublishedAt(**published);
  if (!time) return Fail(Errorf("release lookup: published_at \"{}\" is no time", **published));
  release.PublishedAt = *time;
  return release;
}

Result<ReleaseInformation> ReleaseVersionFetcher::LatestVersion() {
  http::Request request;
  request.url = LatestReleaseURL();
  request.headers.Set("Accept", "application/json");
  // Declared before the request is sent so the deadline covers both the request and the reading of
  // the body. It is dismissed when the function returns.
  Deadline deadline(request.ctx, timeout_);
  auto response = http::DefaultClient()->Do(request);
  if (!response) return Fail(response.error());
  // The body is closed whether or not reading succeeded.
  auto body = http::ReadAll(*response->body, kMaxAnswerBytes);
  response->body->Close();
  if (!body) return Fail(body.error());
  // The status is checked only after the body is read, and a non-2xx error carries the status
  // text, not the body.
  if (response->status_code < 200 || response->status_code > 299) {
    return Fail(Errorf("release lookup: {}", response->status));
  }
  return DecodeRelease(*body);
}

}  // namespace tessocli::root
