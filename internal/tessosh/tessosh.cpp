#include "internal/tessosh/tessosh.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace tessocli::tessosh {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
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

std::vector<std::string> ShellArguments(const std::string& user, const std::string& password,
                                        const std::string& connection_string) {
  return {"-u", user, "-p", password, connection_string};
}

Status Run(const std::string& shell_path, const std::string& user, const std::string& password,
           const std::string& connection_string) {
  std::vector<std::string> args = ShellArguments(user, password, connection_string);
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(const_cast<char*>(shell_path.c_str()));
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // execve, not a shell: the connection string and password reach the program
  // as single arguments whatever characters they hold.
  ::execve(shell_path.c_str(), argv.data(), environ);
  return Fail(Errorf("exec {}: {}", shell_path, std::strerror(errno)));
}

}  // namespace tessocli::tessosh
