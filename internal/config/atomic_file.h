#pragma once
// Changing a file that holds secrets without ever leaving it half written,
// and keeping two processes from changing it at once.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "internal/errors/error.h"

namespace tessocli::config {

// One change of the file that `path` names (following symbolic links to
// their target): Begin takes the locks, the caller reads the file as it now
// is, Write puts the new text in its place, and the locks go with the object.
// A name that leads to anything but a regular file (a pipe, a device, a
// socket) is refused and left as it is.
//
// The locks are advisory (flock), and taken in this order by every writer,
// whatever its rights:
//  - an exclusive lock on a file of its own beside the name, path + ".lock",
//    made when missing, and removed by whoever holds it as it lets go (a
//    waiter that then finds the name no longer leads to what it locked
//    starts again). A lock file that cannot be opened for writing (another
//    user's, left by a run that was killed) is opened for reading. Where
//    there is none to be had (the directory refuses new files, or another
//    user's cannot be opened at all) the writer goes on without it, provided
//    the file exists;
//  - an exclusive lock on the file itself, when it exists, opened for
//    reading where it cannot be opened for writing, and taken again when the
//    name (its links followed anew) no longer leads to it once locked.
// So a writer that replaces the file and one that can only write it in place
// exclude each other. Readers of the configuration take a shared lock on the
// file they read, for the read alone, so they see the old text or the new
// one, never part of a write in place. The caller of Begin reads the file
// without one: it holds the exclusive lock, and a shared one asked for on
// another descriptor would wait for it for ever.
//
// The new text goes into a temporary file beside the target, which is synced
// and renamed over it. Where that cannot be done, because the directory
// refuses the temporary file or because the name is a mount point (a single
// file mounted into a container), the file is written in place under its
// lock, with its old text kept to be written back if the write fails.
//
// A new file gets mode 0600; a file that exists keeps its mode and, where the
// process may set it, its owner and group. The directory must exist; its mode
// is left alone. A signal that stops the process during the change leaves
// neither the temporary file nor the lock file, and a file written in place
// holds its old text again.
class FileUpdate {
 public:
  static Result<FileUpdate> Begin(const std::string& path);
  Status Write(std::string_view content);

  FileUpdate(FileUpdate&&) noexcept;
  FileUpdate& operator=(FileUpdate&&) = delete;
  ~FileUpdate();

  class LockFile;
  class Target;

 private:
  FileUpdate(std::string path, std::unique_ptr<LockFile> lock, std::unique_ptr<Target> target,
             std::optional<Error> lockRefused);
  Status WriteInPlace(std::string_view content);

  std::string path_;                // as the caller named it: errors name it
  std::unique_ptr<LockFile> lock_;  // none when there was none to be had
  std::unique_ptr<Target> target_;  // the name behind its links, and the file there, locked
  std::optional<Error> lockRefused_;  // why the lock file could not be opened for writing
};

// Creates `dir` and its missing parents with mode 0700; directories that
// exist keep their mode.
Status MakeDirectories(const std::string& dir);

// Seams for tests, which set them in a child process of their own.
struct WriteSeams {
  // Runs once the new text is written and before it takes the old one's place.
  void (*held)() = nullptr;
  // When set, writes the text in pwrite's place, and may write less than it
  // is given, as pwrite may.
  ssize_t (*write)(int fd, const void* data, size_t size, off_t at) = nullptr;
  // When set, renaming into place fails with this error number.
  int renameError = 0;
};
void SetWriteSeamsForTesting(WriteSeams seams);

}  // namespace tessocli::config
