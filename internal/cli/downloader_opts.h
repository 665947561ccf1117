#pragma once
// The output file of a download command. With --force an existing regular
// file (or the regular file a symbolic link names) is replaced only by a
// complete download: the bytes go into a temporary file beside it, which is
// renamed over it at the end, so a failed download leaves the old file as it
// was. A special file (/dev/stdout, a pipe, a terminal) is written in place
// and never removed or replaced. A failed download removes only a file this
// run made; so does a download ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT,
// and the process then ends by that signal (the shell shows 130 for Ctrl-C).

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "internal/errors/error.h"
#include "internal/signalcleanup/signal_cleanup.h"
#include "tesseracirra/byte_sink.h"

namespace tessocli::cli {

// Which file an open made: removal checks that the path still names it.
using FileIdentity = signalcleanup::FileIdentity;

// An open output file, the byte sink that downloads copy into.
class WriteCloser : public tesseracirra::ByteSink {
 public:
  virtual Status Close() = 0;
  // Set only when the open created or truncated a regular file.
  virtual std::optional<FileIdentity> OwnedFile() const = 0;
  // The path the bytes are written under.
  virtual const std::string& Path() const = 0;
  // The path this file is renamed to once complete; none when it is written in place.
  virtual std::optional<std::string> Replaces() const { return std::nullopt; }
  // Whether the open file is the one standard output writes to, by whatever
  // name it was opened (/dev/fd/1, /proc/self/fd/1, a link to either).
  virtual bool IsStandardOutput() const { return false; }
};

// The file operations a download needs. A regular file that an open makes
// is armed (see DownloaderOpts::NewWriteCloser) with the signals held from
// before it exists until then: no signal finds it unguarded.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // flags and mode as open(2) takes them.
  virtual Result<std::unique_ptr<WriteCloser>> OpenFile(const std::string& path, int flags,
                                                        mode_t mode) = 0;
  // A file to write in place of path. When path names a regular file (links
  // followed) or nothing yet, a new temporary file beside that name, created
  // with mode, whose Replaces() is that name; a replaced file's owner and
  // permissions pass to it. Any other file is opened as it is, written in
  // place and never owned. The open errors name path.
  virtual Result<std::unique_ptr<WriteCloser>> OpenReplacement(const std::string& path, mode_t mode) = 0;
  // Removes path when it still names the identified file; otherwise nothing.
  virtual Status RemoveOwned(const std::string& path, const FileIdentity& file) = 0;
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
};

// The operating system's file system.
std::shared_ptr<FileSystem> OsFileSystem();

// Permission bits of a new download file, before the process's umask.
inline constexpr mode_t kDownloadFileMode = 0766;

struct DownloaderOpts {
  std::string Out;
  bool Force = false;
  std::shared_ptr<FileSystem> Fs = OsFileSystem();

  // Without Force opens Out write-only, created exclusively, so an existing
  // file is refused; with Force opens the replacement of Out
  // (FileSystem::OpenReplacement). The open error is returned as is.
  // When the open made a regular file, the interrupt handlers that remove it
  // are installed until OnError or Finish, or until the file is destroyed;
  // signals ignored at that moment stay ignored. One download at a time.
  Result<std::unique_ptr<WriteCloser>> NewWriteCloser() const;

  // After a failed download: closes the file, then removes it when this run
  // created it as a regular file. Returns the removal's error, else the close's.
  Status OnError(WriteCloser& file) const;

  // After a successful download: closes the file and renames a replacement
  // over the file it replaces. A failed close or rename leaves a file that
  // cannot be trusted, so it is removed as by OnError and that error is returned.
  Status Finish(WriteCloser& file) const;

  // A whole download into Out: NewWriteCloser (its error ends the download
  // before fetch runs), fetch writing into the file, then Finish; after a
  // failed fetch, OnError and the fetch's error.
  Status Download(const std::function<Status(WriteCloser&)>& fetch) const;

  // Download, then the command's completion text on out, unless the bytes
  // went to standard output (Out is /dev/stdout, or the file opened is the
  // one standard output writes to), where the text would land among them.
  Status DownloadAndReport(const std::function<Status(WriteCloser&)>& fetch, std::ostream& out,
                           std::string_view done) const;
};

// Seams for tests, which set them in a child process of their own.
struct DownloadSeams {
  // Runs once an open has made the download's file, before its removal on a
  // signal is armed.
  void (*created)() = nullptr;
};
void SetDownloadSeamsForTesting(DownloadSeams seams);

}  // namespace tessocli::cli
