#pragma once
// Hands the process over to the database shell.

#include <string>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::tessosh {

// The arguments given to the shell program: "-u" user "-p" password and the
// connection string, each one argument as it is (no shell ever parses them).
std::vector<std::string> ShellArguments(const std::string& user, const std::string& password,
                                        const std::string& connection_string);

// Replaces the running process by the shell program at shell_path with the
// process's environment. Returns only when the replacement failed, with the
// operating system's reason.
Status Run(const std::string& shell_path, const std::string& user, const std::string& password,
           const std::string& connection_string);

}  // namespace tessocli::tessosh
