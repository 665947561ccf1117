#include "internal/tessosh/tessosh.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

extern char** environ;

namespace tessocli::tessosh {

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
