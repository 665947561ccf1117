#include "internal/config/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "internal/signalcleanup/signal_cleanup.h"

namespace tessocli::config {
namespace {

using signalcleanup::FileIdentity;
using signalcleanup::SignalsHeld;
using signalcleanup::UndoOnSignal;

constexpr int kMaxLinkHops = 40;

WriteSeams seams;

Error PathError(std::string_view op, std::string_view path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

// A step that failed, and whether the file may still be written in place.
struct Failed {
  Error error;
  bool inPlaceMayWork = false;
};
template <class T>
using Attempt = std::expected<T, Failed>;

// Errors of a directory that refuses new files, while a file in it may still
// be writable.
bool RefusesNewFiles(int err) { return err == EACCES || err == EPERM || err == EROFS; }

Status WriteAll(int fd, std::string_view content, const std::string& path) {
  off_t at = 0;
  while (!content.empty()) {
    const ssize_t n = ::pwrite(fd, content.data(), content.size(), at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("write", path, errno));
    }
    content.remove_prefix(static_cast<size_t>(n));
    at += n;
  }
  return Ok();
}

Result<std::string> ReadAll(int fd, const std::string& path) {
  std::string content;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(content.size()));
    if (n == 0) return content;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Fail(PathError("read", path, errno));
    content.append(buffer, static_cast<size_t>(n));
  }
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

// Only a regular file is ever replaced or written: renaming over a pipe or a
// device would put a file in its place (over /dev/null, for a process with
// the rights).
Status RefuseSpecialFile(std::string_view op, const std::string& path, const struct stat& info) {
  if (S_ISREG(info.st_mode)) return Ok();
  return Fail(Errorf("{} {}: {}", op, path, S_ISDIR(info.st_mode) ? "is a directory" : "not a regular file"));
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

std::optional<FileIdentity> RegularFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::nullopt;
  return signalcleanup::RegularFileIdentity(info);
}

bool IsSameFile(int fd, const std::string& path) {
  const auto held = RegularFile(fd);
  return held && signalcleanup::StillNames(path.c_str(), *held) == 1;
}

// Waits for an exclusive lock on fd; false with errno set when it failed.
bool Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The temporary file of a replacement: closed and removed when it goes,
// however the write ends (an error, a signal, or an exception such as memory
// running out), unless it was renamed into place.
class TemporaryFile {
 public:
  static Attempt<std::unique_ptr<TemporaryFile>> Create(const std::string& target, const std::string& path) {
    std::string name = target + ".tmp-XXXXXX";
    SignalsHeld held;  // made and guarded as one step
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::unexpected(Failed{PathError("open", path, errno), RefusesNewFiles(errno)});
    return std::make_unique<TemporaryFile>(fd, std::move(name));
  }

  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    if (auto file = RegularFile(fd_)) guard_.emplace(path_, *file);
  }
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
    if (seams.renameError != 0) {
      errno = seams.renameError;
      return false;
    }
    renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
    return renamed_;
  }

 private:
  int fd_;
  std::string path_;
  bool renamed_ = false;
  std::optional<UndoOnSignal> guard_;
};

// Best effort: makes the rename itself durable.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void Held() {
  if (seams.held != nullptr) seams.held();
}

Attempt<void> ReplaceAtomically(const std::string& path, const std::string& target, std::string_view content) {
  auto created = TemporaryFile::Create(target, path);
  if (!created) return std::unexpected(created.error());
  TemporaryFile& temp = **created;
  auto fail = [](Error error) { return std::unexpected(Failed{std::move(error)}); };
  if (auto kept = TakeOwnerAndMode(temp.fd(), target, temp.path()); !kept) return fail(kept.error());
  if (auto written = WriteAll(temp.fd(), content, path); !written) return fail(written.error());
  if (::fsync(temp.fd()) != 0) return fail(PathError("sync", path, errno));
  if (!temp.Close()) return fail(PathError("close", path, errno));
  Held();
  if (!temp.RenameTo(target)) {
    // A name that is a mount point cannot be renamed over, but its file can be written.
    const int err = errno;
    return std::unexpected(Failed{PathError("rename", path, err), err == EBUSY});
  }
  SyncDirectory(std::filesystem::path(target).parent_path().string());
  return {};
}

}  // namespace

// An exclusive advisory lock (flock) on a file of its own beside the name,
// created when missing and removed when the lock is released. Waits until
// the lock is free.
class FileUpdate::LockFile {
 public:
  static Attempt<std::unique_ptr<LockFile>> Acquire(const std::string& path) {
    for (;;) {
      std::optional<SignalsHeld> held(std::in_place);  // made and guarded as one step
      const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
      if (fd < 0) return std::unexpected(Failed{PathError("open", path, errno), RefusesNewFiles(errno)});
      struct stat info {};
      if (::fstat(fd, &info) != 0) return Abandon(fd, "stat", path);
      // Someone else's pipe or device under the name is neither locked nor removed.
      if (auto regular = RefuseSpecialFile("lock", path, info); !regular) {
        ::close(fd);
        return std::unexpected(Failed{regular.error()});
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held.reset();  // another writer may hold it for long: signals act while we wait
        if (!Lock(fd)) return Abandon(fd, "lock", path);
        held.emplace();
      }
      // The holder before us removes the file as it lets go; a lock on a
      // removed file guards nothing, so take the one that the name now leads to.
      if (IsSameFile(fd, path)) return std::make_unique<LockFile>(fd, path);
      ::close(fd);
    }
  }

  LockFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    if (auto file = RegularFile(fd_)) guard_.emplace(path_, *file);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  ~LockFile() {
    ::unlink(path_.c_str());  // while still held, so no waiter can take the removed file for the lock
    ::close(fd_);
  }

 private:
  static std::unexpected<Failed> Abandon(int fd, std::string_view op, const std::string& path) {
    const int err = errno;
    ::close(fd);
    return std::unexpected(Failed{PathError(op, path, err)});
  }

  int fd_;
  std::string path_;
  std::optional<UndoOnSignal> guard_;
};

// The target itself, open for reading and writing under an exclusive lock
// of its own, to be written in place.
class FileUpdate::LockedTarget {
 public:
  static Result<std::unique_ptr<LockedTarget>> Open(const std::string& path, const std::string& target) {
    for (;;) {
      const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
      if (fd < 0) return Fail(PathError("open", path, errno));
      auto locked = std::make_unique<LockedTarget>(fd);
      struct stat info {};
      if (::fstat(fd, &info) != 0) return Fail(PathError("stat", path, errno));
      if (auto regular = RefuseSpecialFile("write", path, info); !regular) return Fail(regular.error());
      if (!Lock(fd)) return Fail(PathError("lock", path, errno));
      // A writer that could replace the file may have done so meanwhile.
      if (IsSameFile(fd, target)) return locked;
    }
  }

  explicit LockedTarget(int fd) : fd_(fd) {}
  LockedTarget(const LockedTarget&) = delete;
  LockedTarget& operator=(const LockedTarget&) = delete;
  ~LockedTarget() { ::close(fd_); }

  int fd() const { return fd_; }

 private:
  int fd_;
};

FileUpdate::FileUpdate(std::string path, std::string target, std::unique_ptr<LockFile> lock,
                       std::unique_ptr<LockedTarget> locked)
    : path_(std::move(path)), target_(std::move(target)), lock_(std::move(lock)), locked_(std::move(locked)) {}

FileUpdate::FileUpdate(FileUpdate&&) noexcept = default;

// The target goes before the lock file, so no other writer reads it meanwhile.
FileUpdate::~FileUpdate() { locked_.reset(); }

Result<FileUpdate> FileUpdate::Begin(const std::string& path) {
  auto target = FollowLinks(path);
  if (!target) return Fail(target.error());
  struct stat info {};
  if (::lstat(target->c_str(), &info) == 0) {
    if (auto regular = RefuseSpecialFile("write", path, info); !regular) return Fail(regular.error());
  }
  auto lock = LockFile::Acquire(path + ".lock");
  if (lock) return FileUpdate(path, std::move(*target), std::move(*lock), nullptr);
  if (!lock.error().inPlaceMayWork) return Fail(lock.error().error);
  auto locked = LockedTarget::Open(path, *target);
  if (!locked) return Fail(lock.error().error);  // nor a file to write in place
  return FileUpdate(path, std::move(*target), nullptr, std::move(*locked));
}

Status FileUpdate::Write(std::string_view content) {
  if (locked_) return WriteInPlace(content);
  auto replaced = ReplaceAtomically(path_, target_, content);
  if (replaced) return Ok();
  if (!replaced.error().inPlaceMayWork) return Fail(replaced.error().error);
  auto locked = LockedTarget::Open(path_, target_);
  if (!locked) return Fail(replaced.error().error);  // nor a file to write in place
  locked_ = std::move(*locked);
  return WriteInPlace(content);
}

Status FileUpdate::WriteInPlace(std::string_view content) {
  const int fd = locked_->fd();
  auto old = ReadAll(fd, path_);
  if (!old) return Fail(old.error());
  const UndoOnSignal restore(fd, *old);
  Status written = WriteAll(fd, content, path_);
  if (written && ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
    written = Fail(PathError("truncate", path_, errno));
  }
  if (written) Held();
  if (written && ::fsync(fd) != 0) written = Fail(PathError("sync", path_, errno));
  if (written) return Ok();
  if (!restore.UndoNow()) {
    return Fail(Error::Wrap(fmt::format("{}; writing the old text back failed too", written.error().Message()),
                            written.error()));
  }
  return written;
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

void SetWriteSeamsForTesting(WriteSeams newSeams) { seams = newSeams; }

}  // namespace tessocli::config
