#pragma once
// A terminal spinner: a frame drawn in place every interval on a thread of its
// own until stopped. Stopping (or destroying) joins the thread and erases the
// last frame, so no path out of a watch leaves a thread or a stray glyph.
// The thread takes none of the signals that stop a run: they go to the
// thread that undoes its half-done changes. A run that ends half way with
// last words (signalcleanup::UndoAndExit) erases the frame first, and no frame
// is drawn after them.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::spinner {

// The watch spinner: vertical bar, slash, hyphen, backslash.
const std::vector<std::string>& DefaultFrames();
inline constexpr std::chrono::milliseconds kDefaultInterval{100};

class Spinner {
 public:
  // terminal: the descriptor of the terminal out draws on, where the end of a
  // run half way erases the frame; -1 when out is none.
  explicit Spinner(std::ostream& out, std::vector<std::string> frames = DefaultFrames(),
                   std::chrono::milliseconds interval = kDefaultInterval, int terminal = -1);
  ~Spinner();
  Spinner(const Spinner&) = delete;
  Spinner& operator=(const Spinner&) = delete;

  // Starts animating; a second Start while running does nothing.
  void Start();
  // Stops, joins the thread and clears the frame; safe to call when not running.
  void Stop();
  bool Running() const { return thread_.joinable(); }

 private:
  void Animate();
  bool Draw(const std::string& text, std::size_t width);
  void Erase();

  std::ostream& out_;
  std::vector<std::string> frames_;
  std::chrono::milliseconds interval_;
  int terminal_;
  signalcleanup::DrawnFrame frame_;
  std::optional<signalcleanup::UndoOnSignal> guard_;
  std::mutex mu_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::size_t drawn_width_ = 0;
  std::thread thread_;
};

}  // namespace tessocli::spinner
