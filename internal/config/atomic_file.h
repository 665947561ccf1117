#pragma once
// Replacing a file that holds secrets without ever leaving it half written.

#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::config {

// Writes `content` to a temporary file next to `path` (mode 0600), flushes and
// syncs it, then renames it over `path`; the directory gets mode 0700. The
// directory itself must exist.
Status WriteFileAtomically(const std::string& path, std::string_view content);

// Creates `dir` and its missing parents with mode 0700.
Status MakeDirectories(const std::string& dir);

}  // namespace tessocli::config
