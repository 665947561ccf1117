#pragma once
// Hands the process over to the database shell.

#include <string>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::tessosh {

// The shell program's name, as looked up on the search path.
inline constexpr const char* kExecutable = "tessosh";

// The first regular, executable file called `name` in the absolute
// directories of `search_path` (the PATH form; empty and relative entries are
// skipped, so a program is never picked up from wherever the command runs),
// or the empty text.
std::string FindExecutable(const std::string& name, const std::string& search_path);

// FindExecutable over the process's PATH.
std::string FindOnSearchPath(const std::string& name);

// The arguments given to the shell program: "-u" user "-p" password and the
// connection string, each one argument as it is (no shell ever parses them).
// A connection string that begins with "-" is refused: the shell would read
// it as an option.
Result<std::vector<std::string>> ShellArguments(const std::string& user, const std::string& password,
                                        const std::string& connection_string);

// Replaces the running process by the shell program at shell_path with the
// process's environment and only its standard input, output and error.
// Returns only when the arguments are refused (ShellArguments) or the
// replacement failed, with the operating system's reason.
Status Run(const std::string& shell_path, const std::string& user, const std::string& password,
           const std::string& connection_string);

}  // namespace tessocli::tessosh
