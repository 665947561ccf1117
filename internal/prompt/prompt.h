#pragma once
// Interactive questions: text input with a default and a check, masked
// password, single choice and yes/no confirmation, each with "?" help.
//
// On a terminal the question is shown and the answer typed (the password
// without echo). When the input is not a terminal each question still prints
// its text and reads one line, so scripts and tests answer through a pipe.
// An answer that fails its check is refused with the check's message and the
// question is asked again; the end of the input is an error, and so is an
// interrupt while a question on the terminal waits.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "internal/config/value.h"
#include "internal/errors/error.h"

namespace tessocli::prompt {

using Validator = std::function<Status(const config::Value&)>;

struct Input {
  std::string Message;
  std::string Default;
  std::string Help;
  Validator Validate;
  // The default is an address that may hold a password: shown without it,
  // kept whole.
  bool DefaultIsAddress = false;
};

struct Password {
  std::string Message;
  std::string Help;
  Validator Validate;
};

struct Select {
  std::string Message;
  std::vector<std::string> Options;
  std::string Default;  // empty or not an option: the first option
  std::string Help;
  // An empty answer takes Default as it stands, even empty or not an option:
  // a setting's current value is offered, whatever it holds.
  bool KeepDefault = false;
};

struct Confirm {
  std::string Message;
  bool Default = false;
  std::string Help;
};

// The error returned when the input ends before an answer.
const Error& ErrEndOfInput();
// The error returned when an interrupt (Ctrl+C) comes while a question on the
// terminal waits for its answer.
const Error& ErrInterrupt();

class Prompter {
 public:
  // `interactive`: the input is a terminal (masks passwords).
  Prompter(std::istream& in, std::ostream& out, bool interactive);

  Result<std::string> Ask(const Input& question);
  Result<std::string> Ask(const Password& question);
  Result<std::string> Ask(const Select& question);
  Result<bool> Ask(const Confirm& question);

 private:
  Result<std::string> ReadLine(bool masked);
  void ShowHelp(const std::string& help);

  std::istream& in_;
  std::ostream& out_;
  bool interactive_;
};

// A prompter over these streams; interactive only when `in` is the process's
// standard input and that is a terminal.
Prompter New(std::istream& in, std::ostream& out);

// True when standard input is a terminal.
bool StdinIsTerminal();

}  // namespace tessocli::prompt
