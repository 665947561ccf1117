// An interrupt (Ctrl+C) at a question on the terminal ends that question with
// its error and leaves the process's interrupt handling as it found it; the
// built program then ends before anything the answer would have allowed. No
// signal leaves the terminal without its echo.

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/clitest/fake_service.h"
#include "internal/clitest/run_cli.h"
#include "internal/prompt/prompt.h"
#include "internal/testsupport/run_program.h"

namespace tessocli::prompt {
namespace {

using ::testing::HasSubstr;

// An input whose first wait for an answer is cut short by an interrupt, as a
// terminal read is by Ctrl+C; later reads give `rest`.
class InterruptedInput : public std::streambuf {
 public:
  explicit InterruptedInput(std::string rest) : rest_(std::move(rest)) {}

 protected:
  int_type underflow() override {
    if (!interrupted_) {
      interrupted_ = true;
      ::raise(SIGINT);
      return traits_type::eof();
    }
    if (gptr() != nullptr || rest_.empty()) return traits_type::eof();  // `rest` already given
    setg(rest_.data(), rest_.data(), rest_.data() + rest_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  bool interrupted_ = false;
  std::string rest_;
};

volatile std::sig_atomic_t own_handler_called = 0;
extern "C" void NoteOwnInterrupt(int) { own_handler_called = 1; }

struct HandlingCase {
  std::string name;
  void (*handler)(int);  // the process's own disposition before the question
  bool blocked;          // SIGINT blocked while the question is asked
  std::string error;     // the question's error
};

TEST(InterruptTest, QuestionEndsWithItsErrorAndHandlingIsRestored) {
  const std::vector<HandlingCase> cases = {
      {"caught while waiting", NoteOwnInterrupt, false, "interrupt"},
      {"ignored stays ignored", SIG_IGN, false, "unexpected end of input"},
      {"blocked stays blocked for its owner", NoteOwnInterrupt, true, "unexpected end of input"},
  };
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    struct sigaction own {}, before {}, after {};
    own.sa_handler = c.handler;
    ::sigaction(SIGINT, &own, &before);
    if (c.blocked) ::pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    own_handler_called = 0;

    InterruptedInput input("y\n");
    std::istream in(&input);
    std::ostringstream out;
    Prompter prompter(in, out, true);
    auto first = prompter.Ask(Confirm{"Sure?"});

    ::sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, c.handler);
    EXPECT_EQ(own_handler_called, 0);
    if (c.blocked) {
      sigset_t pending;
      ::sigpending(&pending);
      EXPECT_EQ(sigismember(&pending, SIGINT), 1);
      int taken = 0;
      ::sigwait(&interrupt, &taken);
      ::pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
    }
    ::sigaction(SIGINT, &before, nullptr);

    ASSERT_FALSE(first.has_value());
    EXPECT_EQ(first.error().Message(), c.error);
    if (c.error == "interrupt") {
      EXPECT_TRUE(first.error().Is(ErrInterrupt()));
      EXPECT_EQ(out.str(), "? Sure? (y/N) \n");
      // The interrupted read's error state is gone: the next question reads.
      EXPECT_EQ(prompter.Ask(Confirm{"Sure?"}).value_or(false), true);
    }
  }
}

TEST(InterruptTest, InterruptAtAConfirmationSendsNothing) {
  clitest::FakeService service;
  clitest::CliSandbox sandbox(service.BaseURL(), "5e2211c17a3e5a48f5497de3");
  std::vector<std::string> env = sandbox.Env();
  env.push_back("TCLI_SKIP_UPDATE_CHECK=yes");  // no release lookup from a terminal run

  auto run = testsupport::RunOnTerminal({.args = {"cirra", "clusters", "delete", "c1"},
                                         .env = env,
                                         .type_after = "Are you sure you want to delete: c1",
                                         .typed = "\x03"});
  EXPECT_EQ(run.exit_status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Error: interrupt")) << run.output;
  EXPECT_TRUE(service.Requests().empty());
  EXPECT_EQ(service.UnauthenticatedCount(), 0);
}

// The status a shell reports for the run: a program ended by a signal is
// reported as 128 + the signal's number.
int ShellStatus(const testsupport::TerminalResult& run) {
  return run.end_signal != 0 ? 128 + run.end_signal : run.exit_status;
}

TEST(InterruptTest, TerminalEchoesAgainAfterAnySignalAtTheMaskedQuestion) {
  struct Case {
    int signal;
    int status;
  };
  // An interrupt ends the question with its error; the others end the run.
  const Case cases[] = {{SIGINT, 1}, {SIGTERM, 128 + SIGTERM}, {SIGHUP, 128 + SIGHUP}, {SIGQUIT, 128 + SIGQUIT}};
  clitest::FakeService service;
  for (const Case& c : cases) {
    SCOPED_TRACE(::strsignal(c.signal));
    clitest::CliSandbox sandbox(service.BaseURL(), "5e2211c17a3e5a48f5497de3");
    std::vector<std::string> env = sandbox.Env();
    env.push_back("TCLI_SKIP_UPDATE_CHECK=yes");

    auto run = testsupport::RunOnTerminal({.args = {"config"},
                                           .env = env,
                                           .type_after = "Public API Key:",
                                           .typed = "\r",
                                           .signal_after = "Private API Key:",
                                           .signal = c.signal});
    EXPECT_TRUE(run.echoes) << run.output;
    EXPECT_EQ(ShellStatus(run), c.status) << run.output;
  }
  EXPECT_TRUE(service.Requests().empty());
}

// `tessocli config | head -c 10`: the reader has gone when the masked
// question is written, and the broken pipe ends the run while the terminal
// is without echo. The terminal echoes again once it has ended.
TEST(InterruptTest, BrokenPipeAtTheMaskedQuestionLeavesTheTerminalEchoing) {
  int master = -1, terminal = -1;
  ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  EXPECT_EXIT(
      {
        int out[2];
        if (::pipe(out) != 0) ::_exit(3);
        ::close(out[0]);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(terminal, STDIN_FILENO);
        ::signal(SIGPIPE, SIG_DFL);  // as a shell starts the program, whatever this test process does
        Prompter prompter(std::cin, std::cout, true);
        (void)prompter.Ask(Password{"Private API Key:"});
        ::_exit(4);
      },
      ::testing::KilledBySignal(SIGPIPE), "");
  termios mode{};
  ASSERT_EQ(::tcgetattr(terminal, &mode), 0);
  EXPECT_NE(mode.c_lflag & ECHO, 0u);
  ::close(terminal);
  ::close(master);
}

}  // namespace
}  // namespace tessocli::prompt
