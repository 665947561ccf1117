#include "internal/spinner/spinner.h"

#include <system_error>
#include <utility>

#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::spinner {

const std::vector<std::string>& DefaultFrames() {
  static const std::vector<std::string> frames = {"|", "/", "-", "\\"};
  return frames;
}

Spinner::Spinner(std::ostream& out, std::vector<std::string> frames,
                 std::chrono::milliseconds interval)
    : out_(out), frames_(std::move(frames)), interval_(interval) {}

Spinner::~Spinner() { Stop(); }

void Spinner::Start() {
  if (Running() || frames_.empty()) return;
  {
    std::lock_guard lock(mu_);
    stop_ = false;
  }
  // Without a thread (no memory for its stack) there is just no spinner.
  try {
    thread_ = signalcleanup::ThreadWithSignalsHeld(&Spinner::Animate, this);
  } catch (const std::system_error&) {
  }
}

void Spinner::Stop() {
  if (!Running()) return;
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// Backspaces over the last frame, blanks it, and backs up again.
void Spinner::Erase() {
  if (drawn_width_ == 0) return;
  const std::string back(drawn_width_, '\b');
  out_ << back << std::string(drawn_width_, ' ') << back;
  out_.flush();
  drawn_width_ = 0;
}

void Spinner::Animate() {
  std::unique_lock lock(mu_);
  // An exception leaving this thread would end the process: a spinner that
  // runs out of memory just stops turning.
  try {
    for (std::size_t i = 0; !stop_; i = (i + 1) % frames_.size()) {
      if (drawn_width_ > 0) out_ << std::string(drawn_width_, '\b');
      const std::string& frame = frames_[i];
      out_ << frame;
      out_.flush();
      drawn_width_ = frame.size();
      wake_.wait_for(lock, interval_, [this] { return stop_; });
    }
    Erase();
  } catch (...) {
  }
}

}  // namespace tessocli::spinner
