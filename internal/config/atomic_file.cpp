#include "internal/config/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace tessocli::config {
namespace {

constexpr int kMaxLinkHops = 40;

Error PathError(std::string_view op, std::string_view path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

Status WriteAll(int fd, std::string_view content, const std::string& path) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("write", path, errno));
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return Ok();
}

// The file that `path` finally names, following symbolic links (relative
// ones from their own directory). The target need not exist.
Result<std::string> FollowLinks(const std::string& path) {
  std::filesystem::path current(path);
  for (int hops = 0; hops < kMaxLinkHops; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current.string();
      return Fail(PathError("stat", current.string(), errno));
    }
    if (!S_ISLNK(info.st_mode)) return current.string();
    std::error_code error;
    std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) return Fail(PathError("readlink", current.string(), error.value()));
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return Fail(PathError("open", path, ELOOP));
}

// A replaced file keeps its owner, group and mode; a new one is private.
// Giving the file to another owner needs privileges: without them the file
// becomes the writer's, as any replacement by that user would.
Status TakeOwnerAndMode(int fd, const std::string& target, const std::string& temp) {
  struct stat old {};
  mode_t mode = 0600;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    mode = old.st_mode & 07777;
  }
  if (::fchmod(fd, mode) != 0) return Fail(PathError("chmod", temp, errno));
  return Ok();
}

bool IsSameFile(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// The temporary file of a replacement: closed and removed when it goes,
// however the write ends (an error, or an exception such as memory running
// out), unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // False with errno set when the close failed.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  // False with errno set when the rename failed.
  bool RenameTo(const std::string& target) {
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  int fd_;
  std::string path_;
  bool renamed_ = false;
};

// Best effort: makes the rename itself durable.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view content) {
  auto target = FollowLinks(path);
  if (!target) return Fail(target.error());
  const std::string dir = std::filesystem::path(*target).parent_path().string();
  std::string name = *target + ".tmp-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return Fail(PathError("open", path, errno));
  TemporaryFile temp(fd, std::move(name));
  if (auto kept = TakeOwnerAndMode(temp.fd(), *target, temp.path()); !kept) return Fail(kept.error());
  if (auto written = WriteAll(temp.fd(), content, path); !written) return Fail(written.error());
  if (::fsync(temp.fd()) != 0) return Fail(PathError("sync", path, errno));
  if (!temp.Close()) return Fail(PathError("close", path, errno));
  if (!temp.RenameTo(*target)) return Fail(PathError("rename", path, errno));
  SyncDirectory(dir);
  return Ok();
}

Status MakeDirectories(const std::string& dir) {
  std::filesystem::path current;
  for (const auto& part : std::filesystem::path(dir)) {
    current /= part;
    struct stat info {};
    if (::stat(current.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return Fail(PathError("mkdir", current.string(), ENOTDIR));
      continue;
    }
    if (errno != ENOENT) return Fail(PathError("stat", current.string(), errno));
    if (::mkdir(current.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;  // another process made it first: not ours to change
      return Fail(PathError("mkdir", current.string(), errno));
    }
    // The umask may have taken bits away; a directory we made gets exactly 0700.
    if (::chmod(current.c_str(), 0700) != 0) return Fail(PathError("chmod", current.string(), errno));
  }
  return Ok();
}

Result<FileLock> FileLock::Acquire(const std::string& path) {
  for (;;) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return Fail(PathError("open", path, errno));
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Fail(PathError("lock", path, err));
    }
    // The holder before us removes the file as it lets go; a lock on a
    // removed file guards nothing, so take the one that the name now leads to.
    if (IsSameFile(fd, path)) return FileLock(fd, path);
    ::close(fd);
  }
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

FileLock::~FileLock() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // while still held, so no waiter can take the removed file for the lock
  ::close(fd_);
}

}  // namespace tessocli::config
