#include "internal/cli/downloader_opts.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessocli::cli {
namespace {

Error OsError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

// A buffered stream over a file descriptor that remembers the first write error.
class FdStreamBuf : public std::streambuf {
 public:
  explicit FdStreamBuf(int fd) : fd_(fd), buffer_(64 * 1024) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* p = pbase();
    while (p < pptr()) {
      ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        if (error_ == 0) error_ = errno;
        return false;
      }
      p += n;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
  }

  int fd_;
  int error_ = 0;
  std::vector<char> buffer_;
};

class OsFile : public WriteCloser {
 public:
  OsFile(std::string path, int fd, std::optional<FileIdentity> owned)
      : path_(std::move(path)), fd_(fd), buf_(fd), stream_(&buf_), owned_(owned) {}
  ~OsFile() override { (void)Close(); }

  std::ostream& Stream() override { return stream_; }
  std::optional<FileIdentity> OwnedFile() const override { return owned_; }

  Status Close() override {
    if (fd_ < 0) return Ok();
    stream_.flush();
    const int write_error = buf_.error();
    const int rc = ::close(fd_);
    const int close_error = rc == 0 ? 0 : errno;
    fd_ = -1;
    if (write_error != 0) return Fail(OsError("write", path_, write_error));
    if (close_error != 0) return Fail(OsError("close", path_, close_error));
    return Ok();
  }

 private:
  std::string path_;
  int fd_;
  FdStreamBuf buf_;
  std::ostream stream_;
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
