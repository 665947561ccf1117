#include "internal/cli/downloader_opts.h"

#include <cerrno>
#include <cstring>

#include <filesystem>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <fmt/core.h>

#include "internal/standardout/standardout.h"

namespace tessocli::cli {
namespace {

Error OsError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

using signalcleanup::RegularFileIdentity;
using signalcleanup::SignalsHeld;
using signalcleanup::StillNames;

class OsFile : public WriteCloser {
 public:
  OsFile(std::string path, int fd, std::optional<FileIdentity> owned,
         std::optional<std::string> replaces = std::nullopt)
      : path_(std::move(path)), fd_(fd), owned_(owned), replaces_(std::move(replaces)) {}
  // Only closes: an error made here could throw, and a destructor must not.
  ~OsFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  std::optional<FileIdentity> OwnedFile() const override { return owned_; }
  const std::string& Path() const override { return path_; }
  std::optional<std::string> Replaces() const override { return replaces_; }
  bool IsStandardOutput() const override { return fd_ >= 0 && standardout::IsStandardOutput(fd_); }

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
  std::optional<std::string> replaces_;
};

// The file an open gave, armed when it is ours. An open that makes the file
// calls this with the signals held since before it, so that no signal finds
// the file made and not yet armed.
std::unique_ptr<WriteCloser> Armed(std::unique_ptr<WriteCloser> file);

// The name that path stands for once its symbolic links are followed, whether
// or not a file has that name yet. None when the links loop, or when one lies
// in /proc: /dev/stdout and /proc/self/fd/N name the process's own
// descriptors, which are written in place, never replaced.
std::optional<std::string> NameBehindLinks(std::string path) {
  namespace fs = std::filesystem;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::optional(path) : std::nullopt;
    if (!S_ISLNK(st.st_mode)) return path;
    const fs::path link(path);
    struct statfs where {};
    const fs::path dir = link.has_parent_path() ? link.parent_path() : fs::path(".");
    if (::statfs(dir.c_str(), &where) != 0 || where.f_type == PROC_SUPER_MAGIC) return std::nullopt;
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error) return std::nullopt;
    path = (link.parent_path() / target).string();
  }
  return std::nullopt;
}

// The name under which the regular file that path opened can be replaced:
// the name behind its links, when that still names this very file.
std::optional<std::string> ReplaceableName(const std::string& path, const struct stat& opened) {
  const auto name = NameBehindLinks(path);
  struct stat named {};
  if (!name || ::lstat(name->c_str(), &named) != 0) return std::nullopt;
  if (RegularFileIdentity(named) != RegularFileIdentity(opened)) return std::nullopt;
  return name;
}

// Closes fd after a failed op on path; the op's error, as errno had it.
Error Abandon(int fd, std::string_view op, const std::string& path) {
  const int err = errno;
  ::close(fd);
  return OsError(op, path, err);
}

// A name for a temporary file beside name, hidden from listings.
std::string TemporaryName(const std::string& name) {
  unsigned char random[6] = {};
  (void)::getrandom(random, sizeof random, 0);
  const std::filesystem::path path(name);
  std::string hidden = ".";
  hidden += path.filename().string();
  hidden += '.';
  for (unsigned char byte : random) hidden += fmt::format("{:02x}", byte);
  return (path.parent_path() / hidden).string();
}

// The new file takes the place of the old one, so it keeps the old one's
// owner and permissions, as truncating the old one did. Best effort: only the
// superuser may give a file away.
void TakeOverOwnerAndMode(int fd, const struct stat& replaced) {
  (void)::fchown(fd, replaced.st_uid, replaced.st_gid);
  (void)::fchmod(fd, replaced.st_mode & 0777);
}

// A new temporary file beside target, which it replaces once complete.
Result<std::unique_ptr<WriteCloser>> OpenBeside(const std::string& out, const std::string& target, mode_t mode,
                                               const struct stat* replaced) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryName(target);
    const SignalsHeld held;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return Fail(OsError("open", out, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      Error failed = Abandon(fd, "open", out);
      ::unlink(temporary.c_str());
      return Fail(failed);
    }
    if (replaced != nullptr) TakeOverOwnerAndMode(fd, *replaced);
    return Armed(std::make_unique<OsFile>(std::move(temporary), fd, RegularFileIdentity(st), target));
  }
  return Fail(OsError("open", out, EEXIST));
}

class OsFs : public FileSystem {
 public:
  // /dev/stdout of a run whose standard output was closed would open the
  // placeholder's /dev/null, and the download would vanish as if written.
  static Status RefuseClosedDescriptor(const std::string& path) {
    if (standardout::NamesClosedDescriptor(path)) return Fail(OsError("write", path, EBADF));
    return Ok();
  }

  Result<std::unique_ptr<WriteCloser>> OpenFile(const std::string& path, int flags,
                                                mode_t mode) override {
    if (auto closed = RefuseClosedDescriptor(path); !closed) return Fail(closed.error());
    // An exclusive creation never waits (for a pipe's reader, say): the
    // signals wait while it makes the file and arms its removal.
    std::optional<SignalsHeld> held;
    if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) held.emplace();
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) return Fail(OsError("open", path, errno));
    // Only a regular file is ever ours to remove: /dev/stdout, a pipe or a
    // terminal named by --out is written to and left alone.
    std::optional<FileIdentity> owned;
    struct stat st {};
    if (::fstat(fd, &st) == 0) owned = RegularFileIdentity(st);
    return Armed(std::make_unique<OsFile>(path, fd, owned));
  }

  Result<std::unique_ptr<WriteCloser>> OpenReplacement(const std::string& path, mode_t mode) override {
    if (auto closed = RefuseClosedDescriptor(path); !closed) return Fail(closed.error());
    // Neither created nor truncated: this open only asks what path names.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno != ENOENT) return Fail(OsError("open", path, errno));
      const auto name = NameBehindLinks(path);
      if (!name) return Fail(OsError("open", path, ENOENT));
      return OpenBeside(path, *name, mode, nullptr);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Fail(Abandon(fd, "open", path));
    // A pipe, a terminal or a device is written in place, and is never ours.
    if (!S_ISREG(st.st_mode)) return std::make_unique<OsFile>(path, fd, std::nullopt);
    if (const auto name = ReplaceableName(path, st)) {
      ::close(fd);
      return OpenBeside(path, *name, mode, &st);
    }
    // A regular file behind a descriptor's name (/dev/stdout sent to a
    // file): written in place from its start, as it always was.
    if (::ftruncate(fd, 0) != 0) return Fail(Abandon(fd, "truncate", path));
    return std::make_unique<OsFile>(path, fd, std::nullopt);
  }

  Status Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) {
      return Fail(Errorf("rename {} {}: {}", from, to, std::strerror(errno)));
    }
    return Ok();
  }

  Status RemoveOwned(const std::string& path, const FileIdentity& file) override {
    const int names = StillNames(path.c_str(), file);
    if (names < 0) return errno == ENOENT ? Ok() : Status(Fail(OsError("stat", path, errno)));
    if (names == 0) return Ok();
    if (::unlink(path.c_str()) != 0) return Fail(OsError("remove", path, errno));
    return Ok();
  }
};

// While a download runs, a signal that stops the process removes the partial
// file, as a failed download does, then ends the process by that same signal.
// Only one download runs at a time.
namespace interrupt {

std::optional<signalcleanup::UndoOnSignal> armed;

void Disarm() { armed.reset(); }

void Arm(const std::string& path, const FileIdentity& file) {
  Disarm();
  armed.emplace(path, file);
}

// The download's file, with the handlers armed for as long as it lives;
// DownloaderOpts disarms them earlier, once the file is removed or complete.
// The open that makes the file arms them, with the signals held meanwhile.
// A file still armed when it goes was left half written (an exception, such
// as memory running out, unwound past the download): it is removed then.
class ArmedFile : public WriteCloser {
 public:
  explicit ArmedFile(std::unique_ptr<WriteCloser> file) : file_(std::move(file)) {
    if (auto owned = file_->OwnedFile()) Arm(file_->Path(), *owned);
  }
  ~ArmedFile() override {
    // Still armed, it is this file's guard: one download runs at a time.
    if (!armed) return;
    (void)armed->UndoNow();
    Disarm();
  }

  Status Write(std::string_view bytes) override { return file_->Write(bytes); }
  Status Close() override { return file_->Close(); }
  std::optional<FileIdentity> OwnedFile() const override { return file_->OwnedFile(); }
  const std::string& Path() const override { return file_->Path(); }
  std::optional<std::string> Replaces() const override { return file_->Replaces(); }
  bool IsStandardOutput() const override { return file_->IsStandardOutput(); }

 private:
  std::unique_ptr<WriteCloser> file_;
};

}  // namespace interrupt

DownloadSeams seams;

std::unique_ptr<WriteCloser> Armed(std::unique_ptr<WriteCloser> file) {
  if (seams.created != nullptr) seams.created();
  return std::make_unique<interrupt::ArmedFile>(std::move(file));
}

}  // namespace

std::shared_ptr<FileSystem> OsFileSystem() {
  static const std::shared_ptr<FileSystem> fs = std::make_shared<OsFs>();
  return fs;
}

Result<std::unique_ptr<WriteCloser>> DownloaderOpts::NewWriteCloser() const {
  return Force ? Fs->OpenReplacement(Out, kDownloadFileMode)
               : Fs->OpenFile(Out, O_WRONLY | O_CREAT | O_EXCL | O_TRUNC, kDownloadFileMode);
}

Status DownloaderOpts::OnError(WriteCloser& file) const {
  Status closed = file.Close();
  Status removed = Ok();
  if (auto owned = file.OwnedFile()) removed = Fs->RemoveOwned(file.Path(), *owned);
  interrupt::Disarm();
  return removed ? closed : removed;
}

Status DownloaderOpts::Finish(WriteCloser& file) const {
  Status done = file.Close();
  if (auto replaces = file.Replaces(); done && replaces) done = Fs->Rename(file.Path(), *replaces);
  if (!done) {
    if (auto owned = file.OwnedFile()) (void)Fs->RemoveOwned(file.Path(), *owned);
  }
  // From here the file is complete, or gone: an interrupt leaves it alone.
  interrupt::Disarm();
  return done;
}

void SetDownloadSeamsForTesting(DownloadSeams newSeams) { seams = newSeams; }

Status DownloaderOpts::Download(const std::function<Status(WriteCloser&)>& fetch) const {
  auto file = NewWriteCloser();
  if (!file) return Fail(file.error());
  if (auto fetched = fetch(**file); !fetched) {
    (void)OnError(**file);
    return fetched;
  }
  return Finish(**file);
}

Status DownloaderOpts::DownloadAndReport(const std::function<Status(WriteCloser&)>& fetch, std::ostream& out,
                                         std::string_view done) const {
  // Asked while the file is open: Finish closes it.
  bool toStandardOutput = Out == "/dev/stdout";
  auto downloaded = Download([&](WriteCloser& file) {
    toStandardOutput = toStandardOutput || file.IsStandardOutput();
    return fetch(file);
  });
  // Closed before the text, so a failed close is never reported as a download.
  if (!downloaded) return downloaded;
  if (!toStandardOutput) out << done;
  return Ok();
}

}  // namespace tessocli::cli
