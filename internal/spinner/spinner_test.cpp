#include "internal/spinner/spinner.h"

#include <signal.h>

#include <atomic>
#include <sstream>
#include <streambuf>
#include <string>

#include <gtest/gtest.h>

#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::spinner {
namespace {

// Output that keeps what the spinner's thread writes and lets the test wait
// until it holds a number of characters.
class WaitableOutput : public std::streambuf {
 public:
  void WaitFor(std::size_t count) {
    for (std::size_t seen = written_.load(); seen < count; seen = written_.load()) written_.wait(seen);
  }
  // Read once the spinner has stopped.
  const std::string& Text() const { return text_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text_.push_back(traits_type::to_char_type(c));
    written_.fetch_add(1);
    written_.notify_all();
    return c;
  }

 private:
  std::string text_;
  std::atomic<std::size_t> written_{0};
};

TEST(SpinnerTest, CyclesFramesAndClearsTheLastOne) {
  WaitableOutput written;
  std::ostream out(&written);
  {
    Spinner s(out, DefaultFrames(), std::chrono::milliseconds(5));
    s.Start();
    s.Start();  // already running: no second thread
    written.WaitFor(8);
    s.Stop();
    EXPECT_FALSE(s.Running());
    s.Stop();  // harmless
  }
  const std::string& text = written.Text();
  // The frames come in order, each drawn over the previous one.
  EXPECT_EQ(text.substr(0, 8), "|\b/\b-\b\\\b");
  EXPECT_TRUE(text.ends_with("\b \b")) << text;
}

TEST(SpinnerTest, DestructorStopsARunningSpinner) {
  WaitableOutput written;
  std::ostream out(&written);
  {
    Spinner s(out, {"ab", "cd"}, std::chrono::hours(1));
    s.Start();
    written.WaitFor(2);  // the first frame drawn
  }  // would hang for an hour if the wait were not woken
  EXPECT_EQ(written.Text(), "ab\b\b  \b\b");
}

// Output that notes which signals the thread drawing into it holds.
class MaskNoting : public std::streambuf {
 public:
  sigset_t held{};
  std::atomic<bool> noted{false};

 protected:
  int_type overflow(int_type c) override {
    if (!noted.load()) {
      ::pthread_sigmask(SIG_SETMASK, nullptr, &held);
      noted.store(true);
      noted.notify_one();
    }
    return c;
  }
};

// A signal sent to the process while the run holds the signals (to make a
// file and its guard as one step) would end the process from the spinner's
// thread, and leave the file.
TEST(SpinnerTest, ThreadTakesNoneOfTheSignalsThatStopARun) {
  sigset_t before, after;
  ::pthread_sigmask(SIG_SETMASK, nullptr, &before);
  MaskNoting noting;
  std::ostream out(&noting);
  {
    Spinner s(out, {"x"}, std::chrono::hours(1));
    s.Start();
    noting.noted.wait(false);
  }
  ::pthread_sigmask(SIG_SETMASK, nullptr, &after);
  for (int signal : signalcleanup::kSignals) {
    EXPECT_EQ(sigismember(&noting.held, signal), 1) << signal;
    EXPECT_EQ(sigismember(&after, signal), sigismember(&before, signal)) << "the starter's own signals, " << signal;
  }
}

TEST(SpinnerTest, StopWithoutStartWritesNothing) {
  std::ostringstream out;
  Spinner s(out);
  s.Stop();
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tessocli::spinner
