#pragma once
// The output file of a download command. A failed download removes the file
// only when this run created or truncated it as a regular file, so a download
// into /dev/stdout or another special file never deletes that file. The same
// holds for a download ended by SIGINT, SIGTERM or SIGHUP: the file goes and
// the process ends by that signal (the shell shows 130 for Ctrl-C).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include "internal/errors/error.h"
#include "tesseracirra/byte_sink.h"

namespace tessocli::cli {

// Which file an open made: removal checks that the path still names it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// An open output file, the byte sink that downloads copy into.
class WriteCloser : public tesseracirra::ByteSink {
 public:
  virtual Status Close() = 0;
  // Set only when the open created or truncated a regular file.
  virtual std::optional<FileIdentity> OwnedFile() const = 0;
};

// The file operations a download needs.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // flags and mode as open(2) takes them.
  virtual Result<std::unique_ptr<WriteCloser>> OpenFile(const std::string& path, int flags,
                                                        mode_t mode) = 0;
  // Removes path when it still names the identified file; otherwise nothing.
  virtual Status RemoveOwned(const std::string& path, const FileIdentity& file) = 0;
};

// The operating system's file system.
std::shared_ptr<FileSystem> OsFileSystem();

// Permission bits of a new download file, before the process's umask.
inline constexpr mode_t kDownloadFileMode = 0766;

struct DownloaderOpts {
  std::string Out;
  bool Force = false;
  std::shared_ptr<FileSystem> Fs = OsFileSystem();

  // Opens Out write-only, created and truncated; without Force also
  // exclusive, so an existing file is refused. The open error is returned as is.
  // When the open made a regular file, the interrupt handlers that remove it
  // are installed until OnError or Finish, or until the file is destroyed;
  // signals ignored at that moment stay ignored. One download at a time.
  Result<std::unique_ptr<WriteCloser>> NewWriteCloser() const;

  // After a failed download: closes the file, then removes it when this run
  // created or truncated it as a regular file. Returns the removal's error,
  // else the close's.
  Status OnError(WriteCloser& file) const;

  // After a successful download: closes the file; a failed close leaves a
  // file that cannot be trusted, so it is removed as by OnError and the
  // close error is returned.
  Status Finish(WriteCloser& file) const;

  // A whole download into Out: NewWriteCloser (its error ends the download
  // before fetch runs), fetch writing into the file, then Finish; after a
  // failed fetch, OnError and the fetch's error.
  Status Download(const std::function<Status(WriteCloser&)>& fetch) const;
};

}  // namespace tessocli::cli
