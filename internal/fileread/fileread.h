#pragma once
// Reading a whole file that the user names (a description file, a CA
// certificate, an output template, the configuration file). Only a regular
// file is read, after symbolic links are followed: a device such as /dev/zero
// never ends and a FIFO waits for a writer that may never come. A file that
// another process may be rewriting in place can be read under a shared lock.

#include <filesystem>
#include <string>
#include <utility>

#include "internal/errors/error.h"

namespace tessocli::fileread {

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

// The same, read under a shared advisory lock (flock) on the file, so that a
// writer that changes it in place under an exclusive lock is never seen half
// way: the read waits for it to finish. When the name leads to another file
// once the lock is held (a writer replaced it meanwhile), that file is read
// instead. A file that cannot be locked (a file system without the locks) is
// read without the lock rather than not at all.
Result<std::string> ReadRegularShared(const std::filesystem::path& path);

}  // namespace tessocli::fileread
