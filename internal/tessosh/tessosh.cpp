#include "internal/tessosh/tessosh.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "internal/errors/gofmt.h"

extern char** environ;

namespace tessocli::tessosh {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

constexpr int kFirstInherited = STDERR_FILENO + 1;

// Kernels before 5.11 know no CLOSE_RANGE_CLOEXEC: each descriptor the
// process holds is marked in turn.
Status MarkEachCloseOnExec() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return Fail(Errorf("list open descriptors: {}", std::strerror(errno)));
  while (const dirent* entry = ::readdir(dir)) {
    const int fd = std::atoi(entry->d_name);
    if (fd < kFirstInherited || fd == ::dirfd(dir)) continue;
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);
  return Ok();
}

// Every descriptor above standard error is closed by the exec, not before
// it: a failed exec leaves the process as it was.
Status CloseOnExecAboveStandardError() {
  if (::close_range(kFirstInherited, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return Ok();
  return MarkEachCloseOnExec();
}

}  // namespace

std::string FindExecutable(const std::string& name, const std::string& search_path) {
  size_t start = 0;
  for (;;) {
    size_t end = search_path.find(':', start);
    std::string dir = search_path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (dir.starts_with('/') && IsExecutableFile(dir + "/" + name)) return dir + "/" + name;
    if (end == std::string::npos) return "";
    start = end + 1;
  }
}

std::string FindOnSearchPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  return path == nullptr ? "" : FindExecutable(name, path);
}

Result<std::vector<std::string>> ShellArguments(const std::string& user, const std::string& password,
                                                const std::string& connection_string) {
  // The connection string is the service's text, and the one argument no
  // option names: whatever begins with "-" the shell would take for an option.
  if (connection_string.starts_with('-')) {
    return Fail(Errorf("not starting the shell: the connection string {} begins with \"-\" and would be read as "
                       "an option",
                       errors::Quote(connection_string)));
  }
  return std::vector<std::string>{"-u", user, "-p", password, connection_string};
}

Status Run(const std::string& shell_path, const std::string& user, const std::string& password,
           const std::string& connection_string) {
  auto args = ShellArguments(user, password, connection_string);
  if (!args) return Fail(args.error());
  std::vector<char*> argv;
  argv.reserve(args->size() + 2);
  argv.push_back(const_cast<char*>(shell_path.c_str()));
  for (std::string& arg : *args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The shell outlives this process by far: the service connections, pipes
  // and files open here are not its to keep.
  if (auto marked = CloseOnExecAboveStandardError(); !marked) return marked;
  // execve, not a shell: the connection string and password reach the program
  // as single arguments whatever characters they hold.
  ::execve(shell_path.c_str(), argv.data(), environ);
  return Fail(Errorf("exec {}: {}", shell_path, std::strerror(errno)));
}

}  // namespace tessocli::tessosh
