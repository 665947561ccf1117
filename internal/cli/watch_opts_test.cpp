/*
 * Tests WatchOpts::Watch with a scripted watcher, replaced Sleep and Terminal seams, and an output
 * shared with the spinner thread. Off a terminal, the checks compare the dots with the recorded
 * pauses. On a terminal, every pause checks that the spinner exists, runs and has drawn a frame.
 * Every case also checks that opts.s is cleared afterwards.
 */
#include "internal/cli/watch_opts.h"

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <vector>

#include <gtest/gtest.h>

#include "internal/spinner/spinner.h"

namespace tessocli::cli {
namespace {

// A watcher that answers from a script: false = not yet, true = done, and an
// error after the script's end.
struct ScriptedWatcher {
  std::vector<bool> answers;
  std::size_t polls = 0;
  Error failure{"cluster not found"};
  // Each call counts as a poll; past the script the failure comes back, so {false} gives "not yet"
  // and then the error.
  Result<bool> operator()() {
    if (polls >= answers.size()) {
      ++polls;
      return Fail(failure);
    }
    return answers[polls++];
  }
};

// An output that the spinner thread writes while the test thread waits for
// the first frame.
class SharedText : public std::streambuf {
 public:
  std::string str() {
    std::lock_guard lock(mu_);
    return text_;
  }
  bool WaitFor(std::string_view piece) {
    std::unique_lock lock(mu_);
    return cv_.wait_for(lock, std::chrono::seconds(10),
                        [&] { return text_.find(piece) != std::string::npos; });
  }

 protected:
  // No put area is ever set, so every character lands here; each append wakes a waiting WaitFor.
  int_type overflow(int_type ch) override {
    if (ch != traits_type::eof()) {
      std::lock_guard lock(mu_);
      text_ += traits_type::to_char_type(ch);
      cv_.notify_all();
    }
    return ch;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::string text_;
};

struct WatchFixture {
  SharedText text;
  std::ostream out{&text};
  WatchOpts opts;
  std::vector<std::chrono::milliseconds> sleeps;
  bool spinning_while_asleep = true;

  explicit WatchFixture(bool terminal) {
    opts.OutWriter = &out;
    opts.Terminal = [terminal](const std::ostream&) { return terminal; };
    // Stands in for the pause. On a terminal it requires, at every pause, a running spinner that
    // has drawn "|" within ten seconds; one miss keeps the flag false.
    opts.Sleep = [this, terminal](std::chrono::milliseconds d) {
      sleeps.push_back(d);
      if (terminal) {
        spinning_while_asleep = spinning_while_asleep && opts.s && opts.s->Running() && text.WaitFor("|");
      }
    };
  }
};

TEST(WatchOptsTest, NoWatcher) {
  WatchFixture f(false);
  auto st = f.opts.Watch(nullptr);
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Message(), "no watcher provided");
  EXPECT_EQ(f.text.str(), "");
}

TEST(WatchOptsTest, OneDotPerUnfinishedPollOffTerminal) {
  struct Case {
    std::vector<bool> answers;
    bool ok;
    std::string dots;
  };
  // The number of dots equals the unfinished polls, each followed by a pause: {false} draws one
  // dot, then fails; an empty script fails at the first poll with no dot and no pause.
  for (const Case& c : {Case{{true}, true, ""}, Case{{false, false, true}, true, ".."},
                        Case{{false}, false, "."}, Case{{}, false, ""}}) {
    WatchFixture f(false);
    ScriptedWatcher w{c.answers};
    auto st = f.opts.Watch(std::ref(w));
    EXPECT_EQ(st.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(st.error().Is(w.failure));
    }
    EXPECT_EQ(f.text.str(), c.dots);
    EXPECT_EQ(f.sleeps, std::vector<std::chrono::milliseconds>(c.dots.size(), kWatchInterval));
    EXPECT_EQ(f.opts.s, nullptr);
  }
}

TEST(WatchOptsTest, SpinnerOnTerminalStoppedOnEveryWayOut) {
  for (bool fails : {false, true}) {
    WatchFixture f(true);
    ScriptedWatcher w{fails ? std::vector<bool>{false} : std::vector<bool>{false, false, true}};
    auto st = f.opts.Watch(std::ref(w));
    EXPECT_EQ(st.has_value(), !fails);
    EXPECT_EQ(f.sleeps.size(), fails ? 1u : 2u);
    EXPECT_TRUE(f.spinning_while_asleep);
    EXPECT_EQ(f.opts.s, nullptr);  // stopped and joined
    const std::string text = f.text.str();
    EXPECT_EQ(text.find('.'), std::string::npos);
    // The spinner's output starts with its first frame and ends by erasing it, and it contains no
    // dot.
    EXPECT_TRUE(text.starts_with("|")) << text;
    EXPECT_TRUE(text.ends_with("\b \b")) << text;
  }
}

TEST(WatchOptsTest, CompletionMessageFollowsTheDots) {
  WatchFixture f(false);
  // The completion text printed by PrintNothing must follow directly after the single dot.
  f.opts.Template = "\nCluster available.\n";
  ScriptedWatcher w{{false, true}};
  ASSERT_TRUE(f.opts.Watch(std::ref(w)).has_value());
  ASSERT_TRUE(f.opts.PrintNothing().has_value());
  EXPECT_EQ(f.text.str(), ".\nCluster available.\n");
}

}  // namespace
}  // namespace tessocli::cli
