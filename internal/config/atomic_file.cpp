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
  const auto write = seams.write != nullptr ? seams.write : ::pwrite;
  off_t at = 0;
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size(), at);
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
// created when missing and removed by whoever holds it as it lets go. Waits
// until the lock is free. One that exists but that this user may not write
// (another user's, left behind by a run that was killed) is opened for
// reading, which is all a lock needs. When there is none to be had (the
// directory refuses new files, or another user's cannot be opened at all),
// the writer may go on with the target's lock alone.
class FileUpdate::LockFile {
 public:
  static Attempt<std::unique_ptr<LockFile>> Acquire(const std::string& path) {
    for (;;) {
      std::optional<SignalsHeld> held(std::in_place);  // made and guarded as one step
      auto opened = Open(path);
      if (!opened) return std::unexpected(opened.error());
      const int fd = opened->fd;
      struct stat info {};
      if (::fstat(fd, &info) != 0) return Abandon(fd, "stat", path);
      // Someone else's pipe or device under the name is neither locked nor removed.
      if (auto regular = RefuseSpecialFile("lock", path, info); !regular) {
        ::close(fd);
        return std::unexpected(Failed{regular.error()});
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        held.reset();  // another writer may hold it for long: signals act while we wait
        if (!Lock(fd)) {
          // Some file systems lock only what may be written: go on without.
          if (opened->refused) return Abandon(fd, Failed{*opened->refused, true});
          return Abandon(fd, "lock", path);
        }
        held.emplace();
      }
      // The holder before us removes the file as it lets go; a lock on a
      // removed file guards nothing, so take the one that the name now leads to.
      if (IsSameFile(fd, path)) return std::make_unique<LockFile>(fd, path, std::move(opened->refused));
      ::close(fd);
    }
  }

  LockFile(int fd, std::string path, std::optional<Error> refused)
      : fd_(fd), path_(std::move(path)), refused_(std::move(refused)) {
    if (auto file = RegularFile(fd_)) guard_.emplace(path_, *file);
  }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  // Whoever holds the lock removes the file, whoever made it: while still
  // held, so no waiter can take the removed file for the lock. Where the
  // directory does not let this user remove it, it stays, and the next holder
  // finds it still named.
  ~LockFile() {
    ::unlink(path_.c_str());
    ::close(fd_);
  }

  // Why the lock file could not be opened for writing, when it was opened
  // for reading: the directory or another user's file refused it.
  const std::optional<Error>& refused() const { return refused_; }

 private:
  struct Opened {
    int fd;
    std::optional<Error> refused;
  };

  static Attempt<Opened> Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd >= 0) return Opened{fd, std::nullopt};
    Failed refused{PathError("open", path, errno), RefusesNewFiles(errno)};
    if (!refused.inPlaceMayWork) return std::unexpected(std::move(refused));
    const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (readOnly < 0) return std::unexpected(std::move(refused));
    return Opened{readOnly, std::move(refused.error)};
  }

  static std::unexpected<Failed> Abandon(int fd, Failed failed) {
    ::close(fd);
    return std::unexpected(std::move(failed));
  }
  static std::unexpected<Failed> Abandon(int fd, std::string_view op, const std::string& path) {
    return Abandon(fd, Failed{PathError(op, path, errno)});
  }

  int fd_;
  std::string path_;
  std::optional<Error> refused_;
  std::optional<UndoOnSignal> guard_;
};

// The file that the name leads to once its links are followed, under an
// exclusive lock of its own for the whole change, whichever way it is
// written: so that a writer that replaces the file and one that writes it in
// place exclude each other, and readers (who take a shared lock) never see a
// write in place half done. It is open for reading and writing where the
// user may write it, and else for reading, which is all a lock needs. There
// is no file when the name leads to none yet, or to one this user may not
// open at all; the lock file alone then guards the change.
class FileUpdate::Target {
 public:
  static Result<std::unique_ptr<Target>> Acquire(const std::string& path) {
    for (;;) {
      // Followed again on each attempt: the name may lead elsewhere by now.
      auto name = FollowLinks(path);
      if (!name) return Fail(name.error());
      constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
      const int writable = ::open(name->c_str(), O_RDWR | kFlags);
      const int fd = writable >= 0 || errno == ENOENT ? writable : ::open(name->c_str(), O_RDONLY | kFlags);
      if (fd < 0) {
        if (errno == ENOENT || errno == EACCES || errno == EPERM) return None(std::move(*name));
        return Fail(PathError("open", path, errno));
      }
      auto target = std::make_unique<Target>(*name, fd, fd == writable);
      struct stat info {};
      if (::fstat(fd, &info) != 0) return Fail(PathError("stat", path, errno));
      if (auto regular = RefuseSpecialFile("write", path, info); !regular) return Fail(regular.error());
      if (!Lock(fd)) {
        if (target->writable_) return Fail(PathError("lock", path, errno));
        return None(std::move(*name));  // some file systems lock only what may be written
      }
      // A writer that could replace the file may have done so meanwhile.
      if (IsSameFile(fd, *name)) return target;
    }
  }

  Target(std::string name, int fd, bool writable) : name_(std::move(name)), fd_(fd), writable_(writable) {}
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target() {
    if (fd_ >= 0) ::close(fd_);
  }

  const std::string& name() const { return name_; }
  int fd() const { return fd_; }
  bool CanBeWrittenInPlace() const { return writable_; }

 private:
  static std::unique_ptr<Target> None(std::string name) { return std::make_unique<Target>(std::move(name), -1, false); }

  std::string name_;  // behind the links
  int fd_;
  bool writable_;
};

FileUpdate::FileUpdate(std::string path, std::unique_ptr<LockFile> lock, std::unique_ptr<Target> target,
                       std::optional<Error> lockRefused)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      target_(std::move(target)),
      lockRefused_(std::move(lockRefused)) {}

FileUpdate::FileUpdate(FileUpdate&&) noexcept = default;

// The locks go in the reverse order of their taking: the target's first.
FileUpdate::~FileUpdate() { target_.reset(); }

Result<FileUpdate> FileUpdate::Begin(const std::string& path) {
  auto named = FollowLinks(path);
  if (!named) return Fail(named.error());
  struct stat info {};
  if (::lstat(named->c_str(), &info) == 0) {
    if (auto regular = RefuseSpecialFile("write", path, info); !regular) return Fail(regular.error());
  }
  // Always the lock file first and the target second, so that no two writers
  // each hold what the other waits for.
  auto lock = LockFile::Acquire(path + ".lock");
  if (!lock && !lock.error().inPlaceMayWork) return Fail(lock.error().error);
  auto target = Target::Acquire(path);
  if (!target) return Fail(target.error());
  if (!lock && (*target)->fd() < 0) return Fail(lock.error().error);  // nor a file to lock
  std::optional<Error> lockRefused = lock ? (*lock)->refused() : std::optional<Error>(lock.error().error);
  return FileUpdate(path, lock ? std::move(*lock) : nullptr, std::move(*target), std::move(lockRefused));
}

Status FileUpdate::Write(std::string_view content) {
  auto replaced = ReplaceAtomically(path_, target_->name(), content);
  if (replaced) return Ok();
  if (!replaced.error().inPlaceMayWork) return Fail(replaced.error().error);
  if (target_->CanBeWrittenInPlace()) return WriteInPlace(content);
  // Nor a file to write in place. The lock file, when the directory or
  // another user's file refused it, tells why first.
  return Fail(lockRefused_ ? *lockRefused_ : replaced.error().error);
}

Status FileUpdate::WriteInPlace(std::string_view content) {
  const int fd = target_->fd();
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
