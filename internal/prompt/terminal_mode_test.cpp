// A terminal mode change guards the ending signals only while it lasts, and
// leaves an ignored one ignored.

#include "internal/prompt/terminal_mode.h"

#include <pty.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

namespace tessocli::prompt {
namespace {

bool Echoes(int fd) {
  termios mode{};
  return ::tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ECHO) != 0;
}

void (*Disposition(int signal))(int) {
  struct sigaction current {};
  ::sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

TEST(TerminalModeTest, SignalsAreGuardedOnlyWhileTheChangeLasts) {
  int master = -1, terminal = -1;
  ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  ASSERT_TRUE(Echoes(terminal));
  auto* hangup_before = ::signal(SIGHUP, SIG_IGN);
  auto* term_before = Disposition(SIGTERM);
  {
    TerminalModeChange change(terminal, EchoOff);
    EXPECT_FALSE(Echoes(terminal));
    EXPECT_NE(Disposition(SIGTERM), term_before);
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);  // as under nohup
    {
      TerminalModeChange inner(terminal, EchoOff);
    }
    // The inner change gave back only what it took.
    EXPECT_FALSE(Echoes(terminal));
    EXPECT_NE(Disposition(SIGTERM), term_before);
  }
  EXPECT_TRUE(Echoes(terminal));
  EXPECT_EQ(Disposition(SIGTERM), term_before);
  EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
  ::signal(SIGHUP, hangup_before);
  ::close(terminal);
  ::close(master);
}

}  // namespace
}  // namespace tessocli::prompt
