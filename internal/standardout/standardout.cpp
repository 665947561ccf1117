#include "internal/standardout/standardout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>
#include <string_view>

namespace tessocli::standardout {
namespace {

// A placeholder is /dev/null opened against the descriptor's use: read-only
// for output and error, write-only for input. The number stays taken, and a
// read or write through it fails with EBADF as on the closed descriptor:
// writing into an open /dev/null would report lost output as written, and a
// child process started later sees the closed descriptor it was given.
bool held[3] = {};

void HoldIfClosed(int fd, int placeholder_flags) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
  held[fd] = true;
  const int opened = ::open("/dev/null", placeholder_flags);
  if (opened < 0 || opened == fd) return;
  ::dup2(opened, fd);
  ::close(opened);
}

void HoldStandardDescriptors() {
  // In order: each open takes the lowest free number, the one being held.
  HoldIfClosed(STDIN_FILENO, O_WRONLY);
  HoldIfClosed(STDOUT_FILENO, O_RDONLY);
  HoldIfClosed(STDERR_FILENO, O_RDONLY);
}

// The standard descriptor that a name stands for, by the names the system
// gives them: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N and
// /proc/{self,thread-self,PID}/fd/N.
std::optional<int> StandardDescriptor(const std::filesystem::path& path) {
  static const std::string kDevice[] = {"/dev/stdin", "/dev/stdout", "/dev/stderr"};
  for (int fd = 0; fd < 3; ++fd) {
    if (path == kDevice[fd]) return fd;
  }
  const std::string directory = path.parent_path().string();
  const std::string name = path.filename().string();
  const bool descriptors = directory == "/dev/fd" || directory == "/proc/self/fd" ||
                           directory == "/proc/thread-self/fd" ||
                           directory == "/proc/" + std::to_string(::getpid()) + "/fd";
  if (!descriptors || name.size() != 1 || name[0] < '0' || name[0] > '2') return std::nullopt;
  return name[0] - '0';
}

// The stream buffer behind std::cout. It keeps no put area, so every write
// arrives here whole and under one lock: a spinner or an interrupt note on
// another thread cannot tear the buffer. The first failed write is kept and
// every later write fails at once, which sets the stream's badbit as usual.
class CheckedOutput : public std::streambuf {
 public:
  CheckedOutput(int fd, bool line_buffered) : fd_(fd), line_buffered_(line_buffered) {}

  Status Failure() {
    std::lock_guard lock(mutex_);
    return FailureStatus();
  }

  Status Finish() {
    std::lock_guard lock(mutex_);
    Drain();
    return FailureStatus();
  }

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::string_view bytes(text, static_cast<std::size_t>(count));
    std::lock_guard lock(mutex_);
    if (failure_ != 0) return 0;
    pending_.append(bytes);
    const bool line_ended = line_buffered_ && bytes.find('\n') != std::string_view::npos;
    if ((line_ended || pending_.size() >= kBufferSize) && !Drain()) return 0;
    return count;
  }

  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  int sync() override {
    std::lock_guard lock(mutex_);
    return Drain() ? 0 : -1;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  Status FailureStatus() const {
    if (failure_ == 0) return Ok();
    return Fail(Errorf("write /dev/stdout: {}", std::strerror(failure_)));
  }

  // Writes what is pending; false once any write has failed.
  bool Drain() {
    std::string_view rest = pending_;
    while (failure_ == 0 && !rest.empty()) {
      const ssize_t n = ::write(fd_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failure_ = n < 0 ? errno : EIO;
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    pending_.clear();
    return failure_ == 0;
  }

  const int fd_;
  const bool line_buffered_;
  std::mutex mutex_;
  std::string pending_;
  int failure_ = 0;
};

// Never destroyed: std::cout is flushed once more after every static object
// is gone, and must still find its buffer.
CheckedOutput* installed = nullptr;

}  // namespace

void Install() {
  HoldStandardDescriptors();
  if (installed != nullptr) return;
  installed = new CheckedOutput(STDOUT_FILENO, ::isatty(STDOUT_FILENO) == 1);
  std::cout.rdbuf(installed);
}

bool NamesClosedDescriptor(const std::string& path) {
  std::error_code error;
  std::filesystem::path name = std::filesystem::absolute(path, error);
  if (error) return false;
  // Links are followed one at a time, as far as the system itself would.
  for (int links = 0; links <= 40; ++links) {
    name = name.lexically_normal();
    if (auto fd = StandardDescriptor(name)) return held[*fd];
    if (!std::filesystem::is_symlink(name, error)) return false;
    const std::filesystem::path target = std::filesystem::read_symlink(name, error);
    if (error) return false;
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  return false;
}

bool IsStandardOutput(int fd) {
  if (held[STDOUT_FILENO]) return false;
  struct stat opened {}, standard {};
  if (::fstat(fd, &opened) != 0 || ::fstat(STDOUT_FILENO, &standard) != 0) return false;
  return opened.st_dev == standard.st_dev && opened.st_ino == standard.st_ino;
}

Status Failure() { return installed == nullptr ? Ok() : installed->Failure(); }

Status Finish() {
  if (installed == nullptr) return Ok();
  std::cout.flush();
  return installed->Finish();
}

}  // namespace tessocli::standardout
