#include "internal/spinner/spinner.h"

#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace tessocli::spinner {
namespace {

TEST(SpinnerTest, CyclesFramesAndClearsTheLastOne) {
  std::ostringstream out;
  {
    Spinner s(out, DefaultFrames(), std::chrono::milliseconds(5));
    s.Start();
    s.Start();  // already running: no second thread
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    s.Stop();
    EXPECT_FALSE(s.Running());
    s.Stop();  // harmless
  }
  const std::string text = out.str();
  // The frames come in order, each drawn over the previous one.
  ASSERT_GE(text.size(), 8u);
  EXPECT_EQ(text.substr(0, 8), "|\b/\b-\b\\\b");
  EXPECT_TRUE(text.ends_with("\b \b")) << text;
}

TEST(SpinnerTest, DestructorStopsARunningSpinner) {
  std::ostringstream out;
  {
    Spinner s(out, {"ab", "cd"}, std::chrono::hours(1));
    s.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }  // would hang for an hour if the wait were not woken
  EXPECT_EQ(out.str(), "ab\b\b  \b\b");
}

TEST(SpinnerTest, StopWithoutStartWritesNothing) {
  std::ostringstream out;
  Spinner s(out);
  s.Stop();
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace tessocli::spinner
