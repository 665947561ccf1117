#pragma once
// Changing a file that holds secrets without ever leaving it half written,
// and keeping two processes from changing it at once.

#include <memory>
#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::config {

// One change of the file that `path` names (following symbolic links to
// their target): Begin takes the lock, the caller reads the file as it now
// is, Write puts the new text in its place, and the lock goes with the
// object. A name that leads to anything but a regular file (a pipe, a device,
// a socket) is refused and left as it is.
//
// The new text goes into a temporary file beside the target, which is synced
// and renamed over it. Where that cannot be done, because the directory
// cannot hold the lock or the temporary file, or because the name is a mount
// point (a single file mounted into a container), the file that exists is
// locked itself and written in place, with its old text kept to be written
// back if the write fails.
//
// A new file gets mode 0600; a file that exists keeps its mode and, where the
// process may set it, its owner and group. The directory must exist; its mode
// is left alone. A signal that stops the process during the change leaves
// neither the temporary file nor the lock, and a file written in place holds
// its old text again.
class FileUpdate {
 public:
  static Result<FileUpdate> Begin(const std::string& path);
  Status Write(std::string_view content);

  FileUpdate(FileUpdate&&) noexcept;
  FileUpdate& operator=(FileUpdate&&) = delete;
  ~FileUpdate();

  class LockFile;
  class LockedTarget;

 private:
  FileUpdate(std::string path, std::string target, std::unique_ptr<LockFile> lock,
             std::unique_ptr<LockedTarget> locked);
  Status WriteInPlace(std::string_view content);

  std::string path_;    // as the caller named it: errors name it
  std::string target_;  // behind its links
  std::unique_ptr<LockFile> lock_;        // path + ".lock", when the directory can hold it
  std::unique_ptr<LockedTarget> locked_;  // the target, locked itself when it cannot
};

// Creates `dir` and its missing parents with mode 0700; directories that
// exist keep their mode.
Status MakeDirectories(const std::string& dir);

// Seams for tests, which set them in a child process of their own.
struct WriteSeams {
  // Runs once the new text is written and before it takes the old one's place.
  void (*held)() = nullptr;
  // When set, renaming into place fails with this error number.
  int renameError = 0;
};
void SetWriteSeamsForTesting(WriteSeams seams);

}  // namespace tessocli::config
