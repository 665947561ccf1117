#pragma once
// The input stream that commands read prompted answers (passwords) from.

#include <iosfwd>
#include <string>

#include "internal/cli/global_opts.h"

namespace tessocli::cli {

struct InputOpts {
  std::istream* InReader = nullptr;

  // IsTerminalInput(*InReader); false when InReader is unset.
  bool IsTerminalInput() const;

  // The password that no flag gave: on a terminal a masked "Password:"
  // question (asked on out); otherwise one word read from InReader, which
  // must be followed by the end of the line or of the input (leading blanks
  // skipped). No input, an empty line or a second word is an error.
  Result<std::string> ReadPassword(std::ostream& out) const;
};

// One word ending the line, as ReadPassword reads it from a pipe.
Result<std::string> ReadWordLine(std::istream& in);

// True only for the process's standard input when that is a terminal; any
// other stream (a string, a pipe wrapper) is not one.
bool IsTerminalInput(const std::istream& reader);

}  // namespace tessocli::cli
