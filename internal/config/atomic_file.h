#pragma once
// Replacing a file that holds secrets without ever leaving it half written,
// and keeping two processes from replacing it at once.

#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::config {

// Writes `content` to a temporary file next to the file that `path` names
// (following symbolic links to their target), flushes and syncs it, then
// renames it over that file. A new file gets mode 0600; a file that exists
// keeps its mode and, where the process may set it, its owner and group. The
// directory must exist; its mode is left alone.
Status WriteFileAtomically(const std::string& path, std::string_view content);

// Creates `dir` and its missing parents with mode 0700; directories that
// exist keep their mode.
Status MakeDirectories(const std::string& dir);

// An exclusive advisory lock (flock) on the file `path`, created when missing
// and removed when the lock is released. Waits until the lock is free.
class FileLock {
 public:
  static Result<FileLock> Acquire(const std::string& path);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

}  // namespace tessocli::config
