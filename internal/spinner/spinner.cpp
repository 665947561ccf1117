#include "internal/spinner/spinner.h"

#include <system_error>
#include <utility>

namespace tessocli::spinner {

const std::vector<std::string>& DefaultFrames() {
  static const std::vector<std::string> frames = {"|", "/", "-", "\\"};
  return frames;
}

Spinner::Spinner(std::ostream& out, std::vector<std::string> frames,
                 std::chrono::milliseconds interval, int terminal)
    : out_(out), frames_(std::move(frames)), interval_(interval), terminal_(terminal) {}

Spinner::~Spinner() { Stop(); }

void Spinner::Start() {
  if (Running() || frames_.empty()) return;
  {
    std::lock_guard lock(mu_);
    stop_ = false;
  }
  if (terminal_ >= 0) guard_.emplace(terminal_, frame_);
  // Without a thread (no memory for its stack) there is just no spinner.
  try {
    thread_ = signalcleanup::ThreadWithSignalsHeld(&Spinner::Animate, this);
  } catch (const std::system_error&) {
    guard_.reset();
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
  guard_.reset();
}

// Writes text, after which width columns stand drawn; false, writing nothing,
// once the run is ending and has erased the frame.
bool Spinner::Draw(const std::string& text, std::size_t width) {
  if (!frame_.BeginDrawing()) return false;
  try {
    out_ << text;
    out_.flush();
  } catch (...) {
    frame_.EndDrawing(width);
    throw;
  }
  frame_.EndDrawing(width);
  drawn_width_ = width;
  return true;
}

// Backspaces over the last frame, blanks it, and backs up again.
void Spinner::Erase() {
  if (drawn_width_ == 0) return;
  const std::string back(drawn_width_, '\b');
  (void)Draw(back + std::string(drawn_width_, ' ') + back, 0);
}

void Spinner::Animate() {
  std::unique_lock lock(mu_);
  // An exception leaving this thread would end the process: a spinner that
  // runs out of memory just stops turning.
  try {
    for (std::size_t i = 0; !stop_; i = (i + 1) % frames_.size()) {
      const std::string& frame = frames_[i];
      if (!Draw(std::string(drawn_width_, '\b') + frame, frame.size())) return;
      wake_.wait_for(lock, interval_, [this] { return stop_; });
    }
    Erase();
  } catch (...) {
  }
}

}  // namespace tessocli::spinner
