#include "internal/cli/downloader_opts.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessocli::cli {
namespace {

Error OsError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

// Whether path still names that regular file: 1 yes, 0 no, -1 when lstat
// fails (errno says why). Only lstat, so a signal handler may ask too.
int StillNames(const char* path, const FileIdentity& file) {
  struct stat st {};
  if (::lstat(path, &st) != 0) return -1;
  return S_ISREG(st.st_mode) && FileIdentity{st.st_dev, st.st_ino} == file ? 1 : 0;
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
    const int names = StillNames(path.c_str(), file);
    if (names < 0) return errno == ENOENT ? Ok() : Status(Fail(OsError("stat", path, errno)));
    if (names == 0) return Ok();
    if (::unlink(path.c_str()) != 0) return Fail(OsError("remove", path, errno));
    return Ok();
  }
};

// While a download runs, an interrupt (Ctrl-C), a termination request or a
// hang-up removes the partial file, as a failed download does, then ends the
// process by that same signal: the shell reports 130 for Ctrl-C (143 for
// SIGTERM) and a script stops as for any interrupted command. A signal that
// was ignored when the download began (nohup) stays ignored.
namespace interrupt {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kSignals);

struct PartialFile {
  std::string path;  // prepared before the handler can see it
  FileIdentity file;
};

// What the handler may read: set before the handlers are installed, cleared
// after they are restored. Only one download runs at a time.
PartialFile partial;
std::atomic<const PartialFile*> armed{nullptr};
struct sigaction previous[kSignalCount];
bool installed[kSignalCount] = {};

// Only async-signal-safe calls: lstat, unlink, raise, _exit.
extern "C" void RemovePartialFileAndStop(int signal) {
  const PartialFile* target = armed.load();
  if (target != nullptr && StillNames(target->path.c_str(), target->file) == 1) {
    ::unlink(target->path.c_str());
  }
  // SA_RESETHAND put the default action back, and SA_NODEFER leaves the
  // signal unblocked, so raising it ends the process here.
  ::raise(signal);
  ::_exit(128 + signal);
}

void Disarm() {
  if (armed.load() == nullptr) return;
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (installed[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
  armed.store(nullptr);
}

void Arm(const std::string& path, const FileIdentity& file) {
  Disarm();
  partial = PartialFile{path, file};
  armed.store(&partial);
  for (std::size_t i = 0; i < kSignalCount; ++i) {
    if (::sigaction(kSignals[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemovePartialFileAndStop;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    // The other signals wait while the file goes; this one must stay
    // deliverable for the handler to end the process with it.
    sigemptyset(&action.sa_mask);
    for (int other : kSignals) {
      if (other != kSignals[i]) sigaddset(&action.sa_mask, other);
    }
    installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

// The download's file, with the handlers armed for as long as it lives;
// DownloaderOpts disarms them earlier, once the file is removed or complete.
class ArmedFile : public WriteCloser {
 public:
  ArmedFile(std::unique_ptr<WriteCloser> file, const std::string& path) : file_(std::move(file)) {
    if (auto owned = file_->OwnedFile()) {
      Arm(path, *owned);
      armed_ = true;
    }
  }
  ~ArmedFile() override {
    if (armed_) Disarm();
  }

  Status Write(std::string_view bytes) override { return file_->Write(bytes); }
  Status Close() override { return file_->Close(); }
  std::optional<FileIdentity> OwnedFile() const override { return file_->OwnedFile(); }

 private:
  std::unique_ptr<WriteCloser> file_;
  bool armed_ = false;
};

}  // namespace interrupt
}  // namespace

std::shared_ptr<FileSystem> OsFileSystem() {
  static const std::shared_ptr<FileSystem> fs = std::make_shared<OsFs>();
  return fs;
}

Result<std::unique_ptr<WriteCloser>> DownloaderOpts::NewWriteCloser() const {
  int flags = O_WRONLY | O_CREAT | O_TRUNC;
  if (!Force) flags |= O_EXCL;
  auto file = Fs->OpenFile(Out, flags, kDownloadFileMode);
  if (!file) return file;
  return std::unique_ptr<WriteCloser>(std::make_unique<interrupt::ArmedFile>(std::move(*file), Out));
}

Status DownloaderOpts::OnError(WriteCloser& file) const {
  Status closed = file.Close();
  Status removed = Ok();
  if (auto owned = file.OwnedFile()) removed = Fs->RemoveOwned(Out, *owned);
  interrupt::Disarm();
  return removed ? closed : removed;
}

Status DownloaderOpts::Finish(WriteCloser& file) const {
  Status closed = file.Close();
  if (!closed) {
    if (auto owned = file.OwnedFile()) (void)Fs->RemoveOwned(Out, *owned);
  }
  // From here the file is complete, or gone: an interrupt leaves it alone.
  interrupt::Disarm();
  return closed;
}

Status DownloaderOpts::Download(const std::function<Status(WriteCloser&)>& fetch) const {
  auto file = NewWriteCloser();
  if (!file) return Fail(file.error());
  if (auto fetched = fetch(**file); !fetched) {
    (void)OnError(**file);
    return fetched;
  }
  return Finish(**file);
}

}  // namespace tessocli::cli
