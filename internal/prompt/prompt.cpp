#include "internal/prompt/prompt.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>

#include <fmt/core.h>

namespace tessocli::prompt {
namespace {

constexpr std::string_view kRefused = "X Sorry, your reply was invalid: ";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string HelpMarker(const std::string& help) { return help.empty() ? "" : " [? for help]"; }

bool WantsHelp(const std::string& answer, const std::string& help) {
  return answer == "?" && !help.empty();
}

// Switches terminal echo off for its lifetime.
class EchoOff {
 public:
  EchoOff() {
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

// The option an answer names: empty for the default, a 1-based number or the
// option's text.
std::optional<std::string> Choice(const Select& question, const std::string& answer) {
  if (answer.empty()) {
    const auto& options = question.Options;
    if (std::find(options.begin(), options.end(), question.Default) != options.end()) {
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

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

Prompter New(std::istream& in, std::ostream& out) {
  return Prompter(in, out, &in == &std::cin && StdinIsTerminal());
}

Prompter::Prompter(std::istream& in, std::ostream& out, bool interactive)
    : in_(in), out_(out), interactive_(interactive) {}

Result<std::string> Prompter::ReadLine(bool masked) {
  out_.flush();
  std::string line;
  bool read = false;
  {
    std::optional<EchoOff> echo;
    if (masked && interactive_) echo.emplace();
    read = static_cast<bool>(std::getline(in_, line));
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

void Prompter::ShowHelp(const std::string& help) { out_ << "i " << help << '\n'; }

Result<std::string> Prompter::Ask(const Input& question) {
  for (;;) {
    out_ << "? " << question.Message << HelpMarker(question.Help);
    if (!question.Default.empty()) out_ << " (" << question.Default << ")";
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
        out_ << kRefused << checked.error().Message() << '\n';
        continue;
      }
    }
    return answer;
  }
}

Result<std::string> Prompter::Ask(const Password& question) {
  for (;;) {
    out_ << "? " << question.Message << HelpMarker(question.Help) << ' ';
    auto line = ReadLine(true);
    if (!line) return line;
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    if (question.Validate) {
      if (auto checked = question.Validate(*line); !checked) {
        out_ << kRefused << checked.error().Message() << '\n';
        continue;
      }
    }
    return line;
  }
}

Result<std::string> Prompter::Ask(const Select& question) {
  if (question.Options.empty()) return Fail("please provide options to select from");
  for (;;) {
    out_ << "? " << question.Message << HelpMarker(question.Help) << '\n';
    for (size_t i = 0; i < question.Options.size(); ++i) {
      out_ << "  " << i + 1 << ") " << question.Options[i] << '\n';
    }
    out_ << "  Answer (" << *Choice(question, "") << ") ";
    auto line = ReadLine(false);
    if (!line) return line;
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    if (auto chosen = Choice(question, *line)) return *chosen;
    out_ << kRefused << fmt::format("'{}' is not one of the options", *line) << '\n';
  }
}

Result<bool> Prompter::Ask(const Confirm& question) {
  for (;;) {
    out_ << "? " << question.Message << HelpMarker(question.Help)
         << (question.Default ? " (Y/n) " : " (y/N) ");
    auto line = ReadLine(false);
    if (!line) return Fail(line.error());
    if (WantsHelp(*line, question.Help)) {
      ShowHelp(question.Help);
      continue;
    }
    const std::string answer = Lower(*line);
    if (answer.empty()) return question.Default;
    if (answer == "y" || answer == "yes") return true;
    if (answer == "n" || answer == "no") return false;
    out_ << kRefused << "answer yes or no" << '\n';
  }
}

}  // namespace tessocli::prompt
