#include "internal/fileread/fileread.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessocli::fileread {
namespace {

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

Error Failure(const char* step, const std::filesystem::path& path, const char* cause) {
  return Error::Of(ReadFailure(step, path.string(), cause));
}

Error ReadError(const std::filesystem::path& path, const char* cause) { return Failure("read", path, cause); }

enum class Sharing { kUnlocked, kSharedLock };

// Waits for a shared lock on the regular file open as fd, whose status was
// `opened`; false when the name leads to another file by then, the one to
// read instead. A lock that cannot be had is done without, and a file whose
// name went away is read as it was opened.
bool LockedAsNamed(int fd, const std::filesystem::path& path, const struct stat& opened) {
  while (::flock(fd, LOCK_SH) != 0) {
    if (errno != EINTR) return true;
  }
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0) return true;
  return now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

// Grown as the bytes arrive, not reserved from the size the file declares:
// that size may change while it is read, and memory is taken only for bytes
// that are there.
Result<std::string> ReadToEnd(int fd, const std::filesystem::path& path) {
  std::string content;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return content;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(ReadError(path, std::strerror(errno)));
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

Result<std::string> Read(const std::filesystem::path& path, Sharing sharing) {
  for (;;) {
    // Opened without waiting, then examined: a FIFO opens at once this way, and
    // what is examined is what was opened, not what the name meant a moment before.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return Fail(Failure("open", path, std::strerror(errno)));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return Fail(ReadError(path, std::strerror(errno)));
    if (S_ISDIR(info.st_mode)) return Fail(ReadError(path, "is a directory"));
    if (!S_ISREG(info.st_mode)) return Fail(ReadError(path, "not a regular file"));
    if (sharing == Sharing::kSharedLock && !LockedAsNamed(file.get(), path, info)) continue;
    return ReadToEnd(file.get(), path);
  }
}

}  // namespace

Result<std::string> ReadRegular(const std::filesystem::path& path) { return Read(path, Sharing::kUnlocked); }

Result<std::string> ReadRegularShared(const std::filesystem::path& path) {
  return Read(path, Sharing::kSharedLock);
}

}  // namespace tessocli::fileread
