#include "internal/prompt/prompt.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

#include <fmt/core.h>

#include "internal/errors/gofmt.h"
#include "internal/prompt/terminal_mode.h"
#include "internal/termsafe/termsafe.h"
#include "internal/utf8/case.h"

namespace tessocli::prompt {
namespace {

constexpr std::string_view kRefused = "X Sorry, your reply was invalid: ";

// What a question shows comes from servers too (names, regions, an error in a
// refusal), so it reaches the terminal with its control characters escaped;
// an answer is still the option as given.
std::string Shown(std::string_view text) { return termsafe::EscapeControls(text); }

std::string HelpMarker(const std::string& help) { return help.empty() ? "" : " [? for help]"; }

bool WantsHelp(const std::string& answer, const std::string& help) {
  return answer == "?" && !help.empty();
}

// Whether standard input's buffer already holds typed-ahead text, which a
// read takes without waiting for the terminal.
bool AnswerIsBuffered() { return stdin->_IO_read_ptr < stdin->_IO_read_end; }

volatile std::sig_atomic_t interrupt_noted = 0;

extern "C" void NoteInterrupt(int) { interrupt_noted = 1; }

// For its lifetime an interrupt (Ctrl+C) is noted instead of ending the
// process. Without SA_RESTART the read it lands in returns with EINTR, so the
// question can end with its error. An ignored interrupt (a background job)
// stays ignored, and the signal mask is left as the caller set it: an
// interrupt blocked by whoever waits for it with sigwait stays theirs.
class InterruptCatcher {
 public:
  InterruptCatcher() {
    interrupt_noted = 0;
    if (::sigaction(SIGINT, nullptr, &previous_) != 0) return;
    if (!(previous_.sa_flags & SA_SIGINFO) && previous_.sa_handler == SIG_IGN) return;
    struct sigaction catcher {};
    catcher.sa_handler = NoteInterrupt;
    sigemptyset(&catcher.sa_mask);
    active_ = ::sigaction(SIGINT, &catcher, nullptr) == 0;
  }
  ~InterruptCatcher() {
    if (active_) ::sigaction(SIGINT, &previous_, nullptr);
  }
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

  bool Caught() const { return active_ && interrupt_noted != 0; }

  // Waits until the terminal holds an answer or an interrupt comes. The
  // interrupt is held from the check to the wait and let through only inside
  // the wait itself: one that came between a check and a plain read would be
  // noted while the read went on waiting for a line nobody types.
  void WaitForAnswer() const {
    sigset_t interrupt;
    sigset_t previous;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    if (::pthread_sigmask(SIG_BLOCK, &interrupt, &previous) != 0) return;
    if (!Caught() && !AnswerIsBuffered()) {
      pollfd input{STDIN_FILENO, POLLIN, 0};
      ::ppoll(&input, 1, nullptr, &previous);  // an interrupt held by the caller stays held
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }

 private:
  struct sigaction previous_ {};
  bool active_ = false;
};

// The option an answer names: empty for the default, a 1-based number or the
// option's text.
std::optional<std::string> Choice(const Select& question, const std::string& answer) {
  if (answer.empty()) {
    const auto& options = question.Options;
    if (question.KeepDefault || std::find(options.begin(), options.end(), question.Default) != options.end()) {
      return question.Default;
    }
    return options.front();
  }
  if (std::find(question.Options.begin(), question.Options.end(), answer) != question.Options.end()) {
    return answer;
  }
  size_t number = 0;
  auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), number);
  if (error == std::errc() && end == answer.data() + answer.size() && number >= 1 &&
      number <= question.Options.size()) {
    return question.Options[number - 1];
  }
  return std::nullopt;
}

}  // namespace

const Error& ErrEndOfInput() {
  static const Error error("unexpected end of input");
  return error;
}

const Error& ErrInterrupt() {
  static const Error error("interrupt");
  return error;
}

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

Prompter New(std::istream& in, std::ostream& out) {
  return Prompter(in, out, &in == &std::cin && StdinIsTerminal());
}

Prompter::Prompter(std::istream& in, std::ostream& out, bool interactive)
    : in_(in), out_(out), interactive_(interactive) {}

Result<std::string> Prompter::ReadLine(bool masked) {
  std::string line;
  bool read = false;
  bool interrupted = false;
  {
    std::optional<TerminalModeChange> echo;
    if (masked && interactive_) echo.emplace(STDIN_FILENO, EchoOff);
    // Inside the echo guard: only the wait for the answer is interruptible,
    // an interrupt around it ends the run as the guard does. Made
    // before the question shows, so an interrupt once it can be seen is caught.
    std::optional<InterruptCatcher> catcher;
    if (interactive_) catcher.emplace();
    out_.flush();
    if (catcher && &in_ == &std::cin) catcher->WaitForAnswer();  // the terminal it waits on
    if (!catcher || !catcher->Caught()) read = static_cast<bool>(std::getline(in_, line));
    interrupted = catcher && catcher->Caught();
  }
  if (interrupted) {
    // The interrupted read left the stream and stdio at an error; a later
    // question must still be able to read.
    in_.clear();
    std::clearerr(stdin);
    out_ << '\n';
    return Fail(ErrInterrupt());
  }
  if (!read && line.empty()) {
    out_ << '\n';
    return Fail(ErrEndOfInput());
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // A piped answer is not echoed, and a masked one never is: end the line.
  if (!interactive_ || masked) out_ << '\n';
  return line;
}

void Prompter::ShowHelp(const std::string& help) { out_ << "i " << Shown(help) << '\n'; }

Result<std::string> Prompter::Ask(const Input& question) {
  for (;;) {
    out_ << "? " << Shown(question.Message) << HelpMarker(question.Help);
    if (!question.Default.empty()) {
      const std::string default_text =
          question.DefaultIsAddress ? errors::RedactedCredentialAddress(question.Default) : question.Default;
      out_ << " (" << Shown(default_text) << ")";
    }
    out_ << ' ';
    auto line = ReadLine(false);
    if (!line) return line;
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    std::string answer = line->empty() ? question.Default : *line;
    if (question.Validate) {
      if (auto checked = question.Validate(answer); !checked) {
        out_ << kRefused << Shown(checked.error().Message()) << '\n';
        continue;
      }
    }
    return answer;
  }
}

Result<std::string> Prompter::Ask(const Password& question) {
  for (;;) {
    out_ << "? " << Shown(question.Message) << HelpMarker(question.Help) << ' ';
    auto line = ReadLine(true);
    if (!line) return line;
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    if (question.Validate) {
      if (auto checked = question.Validate(*line); !checked) {
        out_ << kRefused << Shown(checked.error().Message()) << '\n';
        continue;
      }
    }
    return line;
  }
}

Result<std::string> Prompter::Ask(const Select& question) {
  if (question.Options.empty()) return Fail("please provide options to select from");
  for (;;) {
    out_ << "? " << Shown(question.Message) << HelpMarker(question.Help) << '\n';
    for (size_t i = 0; i < question.Options.size(); ++i) {
      out_ << "  " << i + 1 << ") " << Shown(question.Options[i]) << '\n';
    }
    out_ << "  Answer (" << Shown(*Choice(question, "")) << ") ";
    auto line = ReadLine(false);
    if (!line) return line;
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    if (auto chosen = Choice(question, *line)) return *chosen;
    out_ << kRefused << Shown(fmt::format("'{}' is not one of the options", *line)) << '\n';
  }
}

Result<bool> Prompter::Ask(const Confirm& question) {
  for (;;) {
    out_ << "? " << Shown(question.Message) << HelpMarker(question.Help)
         << (question.Default ? " (Y/n) " : " (y/N) ");
    auto line = ReadLine(false);
    if (!line) return Fail(line.error());
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    const std::string answer = utf8::ToLower(*line);
    if (answer.empty()) return question.Default;
    if (answer == "y" || answer == "yes") return true;
    if (answer == "n" || answer == "no") return false;
    out_ << kRefused << "answer yes or no" << '\n';
  }
}

}  // namespace tessocli::prompt
