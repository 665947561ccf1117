#pragma once
// Positional-argument rules that commands declare in Command::Args. Each rule
// fails with a message that names the command path and ends with its usage line.

#include "internal/cmdline/command.h"

namespace tessocli::require {

cmdline::PositionalArgs NoArgs();
cmdline::PositionalArgs ExactArgs(int n);
cmdline::PositionalArgs MaximumNArgs(int n);
cmdline::PositionalArgs MinimumNArgs(int n);
// MinimumNArgs(n), then every argument must be a 24-hex-digit identifier.
cmdline::PositionalArgs MinimumNObjectIDArgs(int n);
// ExactArgs(n), then every argument must be one of the command's ValidArgs
// (when it declares any).
cmdline::PositionalArgs ExactValidArgs(int n);
// Any number of arguments, each one of the command's ValidArgs (when it
// declares any).
cmdline::PositionalArgs OnlyValidArgs();

}  // namespace tessocli::require
