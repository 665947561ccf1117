/*
 * Runs the polling loop behind WatchOpts. The watcher is asked at once and then after each pause,
 * with a spinner on a terminal and one dot per unfinished poll elsewhere. A scope guard owns the
 * spinner, so it is stopped and cleared on success, on a watcher error and on a write error alike.
 */
#include "internal/cli/watch_opts.h"

#include <ostream>
#include <thread>

#include "internal/spinner/spinner.h"

namespace tessocli::cli {
namespace {

// Stops and drops the spinner however the watch ends.
class SpinnerScope {
 public:
  // Holds a reference to the member itself, so clearing it leaves opts.s null after the watch.
  explicit SpinnerScope(std::unique_ptr<spinner::Spinner>& s) : s_(s) {}
  ~SpinnerScope() {
    if (s_) s_->Stop();
    s_.reset();
  }
  SpinnerScope(const SpinnerScope&) = delete;
  SpinnerScope& operator=(const SpinnerScope&) = delete;

 private:
  std::unique_ptr<spinner::Spinner>& s_;
};

}  // namespace

const Error& ErrNoWatcher() {
  static const Error err("no watcher provided");
  return err;
}

WatchOpts::WatchOpts()
    : Sleep([](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }),
      Terminal([](const std::ostream& out) { return cli::IsTerminal(out); }) {}
WatchOpts::~WatchOpts() = default;
WatchOpts::WatchOpts(WatchOpts&&) noexcept = default;
WatchOpts& WatchOpts::operator=(WatchOpts&&) noexcept = default;

Status WatchOpts::Watch(const Watcher& watcher) {
  if (!watcher) return Fail(ErrNoWatcher());
  std::ostream& out = ConfigWriter();
  const bool terminal = Terminal(out);
  // Made before the spinner exists, so its destructor covers every return below.
  SpinnerScope scope(s);
  if (terminal) {
    s = std::make_unique<spinner::Spinner>(out, spinner::DefaultFrames(), spinner::kDefaultInterval,
                                           ProcessFile(out));
    s->Start();
  }
  for (;;) {
    auto done = watcher();
    if (!done) return Fail(done.error());
    if (*done) return Ok();
    // Dots only off a terminal, flushed so each one appears during the pause; a failed stream ends
    // the watch.
    if (!terminal) {
      out << '.';
      out.flush();
      if (!out) return Fail(Error("write error: progress dot not written"));
    }
    Sleep(kWatchInterval);
  }
}

}  // namespace tessocli::cli
