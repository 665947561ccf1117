#include "internal/clitest/run_command.h"

#include <sstream>
#include <utility>

namespace tessocli::clitest {

std::unique_ptr<cmdline::Command> TestRoot(bool print_errors) {
  auto root = std::make_unique<cmdline::Command>("tessocli");
  root->SilenceUsage = true;
  root->SilenceErrors = !print_errors;
  return root;
}

CommandRun RunCommand(cmdline::Command& root, std::vector<std::string> args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  root.SetIn(&in);
  root.SetOut(&out);
  root.SetErr(&err);
  root.SetArgs(std::move(args));
  Status status = root.Execute();
  root.SetIn(nullptr);
  root.SetOut(nullptr);
  root.SetErr(nullptr);
  return {std::move(status), out.str(), err.str()};
}

}  // namespace tessocli::clitest
