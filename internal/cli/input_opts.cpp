/*
 * Gets a password that no flag supplied. When standard input is a terminal, it asks a masked
 * question; otherwise it reads one word from the stream. ReadPassword chooses between the two
 * through IsTerminalInput. ReadWordLine consumes the stream through the newline, so the next line
 * stays unread for later reads.
 */
#include "internal/cli/input_opts.h"

#include <iostream>

#include "internal/prompt/prompt.h"

namespace tessocli::cli {

bool InputOpts::IsTerminalInput() const { return InReader != nullptr && cli::IsTerminalInput(*InReader); }

Result<std::string> InputOpts::ReadPassword(std::ostream& out) const {
  if (InReader == nullptr) return Fail(prompt::ErrEndOfInput());
  if (IsTerminalInput()) return prompt::New(*InReader, out).Ask(prompt::Password{.Message = "Password:"});
  return ReadWordLine(*InReader);
}

// For example, "  s3cret  \nnext" yields "s3cret" and leaves "next" in the stream. "two words\n"
// fails after taking "two".
Result<std::string> ReadWordLine(std::istream& in) {
  auto blank = [](int c) { return c == ' ' || c == '\t' || c == '\r'; };
  auto skip_blanks = [&] {
    while (blank(in.peek())) in.get();
  };
  skip_blanks();
  if (in.peek() == std::char_traits<char>::eof()) return Fail(prompt::ErrEndOfInput());
  // An empty line is refused rather than read as an empty password.
  if (in.peek() == '\n') return Fail(Error("unexpected newline"));
  std::string word;
  for (int c = in.peek(); c != std::char_traits<char>::eof() && c != '\n' && !blank(c); c = in.peek()) {
    word += static_cast<char>(in.get());
  }
  skip_blanks();
  const int next = in.get();
  if (next != '\n' && next != std::char_traits<char>::eof()) return Fail(Error("expected newline"));
  return word;
}

bool IsTerminalInput(const std::istream& reader) {
  // Compares stream addresses, so a wrapper around the real stdin does not count.
  return &reader == &std::cin && prompt::StdinIsTerminal();
}

}  // namespace tessocli::cli
