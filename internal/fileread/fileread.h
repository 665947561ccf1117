#pragma once
// Reading a whole file that the user names (a description file, a CA
// certificate, an output template, the configuration file). Only a regular
// file is read, after symbolic links are followed: a device such as /dev/zero
// never ends and a FIFO waits for a writer that may never come.

#include <filesystem>
#include <string>
#include <utility>

#include "internal/errors/error.h"

namespace tessocli::file {

// Why a file was not read, kept apart so a caller may word the cause its own way.
struct ReadFailure : ErrorDetail {
  ReadFailure(std::string step, std::string path, std::string cause)
      : step(std::move(step)), path(std::move(path)), cause(std::move(cause)) {}
  std::string step;  // "open" or "read"
  std::string path;
  std::string cause;  // the system's message, "is a directory" or "not a regular file"
  std::string Message() const override { return step + " " + path + ": " + cause; }
};

// The file's bytes; "open <path>: <cause>" when it cannot be opened, "read
// <path>: is a directory" or "read <path>: not a regular file" when it is not
// a regular file. The error carries a ReadFailure.
Result<std::string> ReadRegular(const std::filesystem::path& path);

}  // namespace tessocli::file
