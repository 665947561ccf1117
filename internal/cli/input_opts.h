#pragma once
// The input stream that commands read prompted answers (passwords) from.

#include <iosfwd>

#include "internal/cli/global_opts.h"

namespace tessocli::cli {

struct InputOpts {
  std::istream* InReader = nullptr;

  // Pre-run step: sets InReader to reader when run; never fails.
  cmdOpt InitInput(std::istream& reader);
  // IsTerminalInput(*InReader); false when InReader is unset.
  bool IsTerminalInput() const;
};

// True only for the process's standard input when that is a terminal; any
// other stream (a string, a pipe wrapper) is not one.
bool IsTerminalInput(const std::istream& reader);

}  // namespace tessocli::cli
