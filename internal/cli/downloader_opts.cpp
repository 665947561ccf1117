#include "internal/cli/downloader_opts.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessocli::cli {
namespace {

Error OsError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

class OsFile : public WriteCloser {
 public:
  OsFile(std::string path, int fd, std::optional<FileIdentity> owned)
      : path_(std::move(path)), fd_(fd), owned_(owned) {}
  ~OsFile() override { (void)Close(); }

  std::optional<FileIdentity> OwnedFile() const override { return owned_; }

  Status Write(std::string_view bytes) override {
    if (fd_ < 0) return Fail(OsError("write", path_, EBADF));
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Fail(OsError("write", path_, errno));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Ok();
  }

  Status Close() override {
    if (fd_ < 0) return Ok();
    const int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) return Fail(OsError("close", path_, errno));
    return Ok();
  }

 private:
  std::string path_;
  int fd_;
  std::optional<FileIdentity> owned_;
};

class OsFs : public FileSystem {
 public:
  Result<std::unique_ptr<WriteCloser>> OpenFile(const std::string& path, int flags,
                                                mode_t mode) override {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) return Fail(OsError("open", path, errno));
    // Only a regular file is ever ours to remove: /dev/stdout, a pipe or a
    // terminal named by --out is written to and left alone.
    std::optional<FileIdentity> owned;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) owned = FileIdentity{st.st_dev, st.st_ino};
    return std::make_unique<OsFile>(path, fd, owned);
  }

  Status RemoveOwned(const std::string& path, const FileIdentity& file) override {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      return errno == ENOENT ? Ok() : Status(Fail(OsError("stat", path, errno)));
    }
    if (!S_ISREG(st.st_mode) || FileIdentity{st.st_dev, st.st_ino} != file) return Ok();
    if (::unlink(path.c_str()) != 0) return Fail(OsError("remove", path, errno));
    return Ok();
  }
};

}  // namespace

std::shared_ptr<FileSystem> OsFileSystem() {
  static const std::shared_ptr<FileSystem> fs = std::make_shared<OsFs>();
  return fs;
}

Result<std::unique_ptr<WriteCloser>> DownloaderOpts::NewWriteCloser() const {
  int flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (!Force) flags |= O_EXCL;
  return Fs->OpenFile(Out, flags, kDownloadFileMode);
}

Status DownloaderOpts::OnError(WriteCloser& file) const {
  Status closed = file.Close();
  if (auto owned = file.OwnedFile()) {
    if (auto removed = Fs->RemoveOwned(Out, *owned); !removed) return removed;
  }
  return closed;
}

Status DownloaderOpts::Finish(WriteCloser& file) const {
  Status closed = file.Close();
  if (!closed) {
    if (auto owned = file.OwnedFile()) (void)Fs->RemoveOwned(Out, *owned);
  }
  return closed;
}

}  // namespace tessocli::cli
