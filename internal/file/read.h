#pragma once
// Reading a whole file that the user names (a description file, a CA
// certificate). Only a regular file is read, after symbolic links are
// followed: a device such as /dev/zero never ends and a FIFO waits for a
// writer that may never come.

#include <filesystem>
#include <string>

#include "internal/errors/error.h"

namespace tessocli::file {

// The file's bytes; "open <path>: <cause>" when it cannot be opened, "read
// <path>: is a directory" or "read <path>: not a regular file" when it is not
// a regular file.
Result<std::string> ReadRegular(const std::filesystem::path& path);

}  // namespace tessocli::file
