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

cmdline::Command& StandInLeaf(cmdline::Command& group, const std::vector<std::string>& path) {
  cmdline::Command* parent = &group;
  // Walks every word but the last, reusing a child found by name or alias or adding an empty one;
  // e.g. {"a", "b", "c"} ensures a and "a b" before it handles c.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    cmdline::Command* existing = parent->FindChild(path[i]);
    parent = existing != nullptr ? existing : &parent->AddCommand(std::make_unique<cmdline::Command>(path[i]));
  }
  cmdline::Command* leaf = parent->FindChild(path.back());
  if (leaf == nullptr) return parent->AddCommand(std::make_unique<cmdline::Command>(path.back()));
  // An existing leaf keeps its place and other steps, but its pre-run step and the required mark
  // on each of its own flags are removed, so a test's run is not stopped by them.
  leaf->PreRunE = nullptr;
  for (const auto& flag : leaf->Flags().All()) flag->Annotations.erase(std::string(cmdline::kRequiredAnnotation));
  return *leaf;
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
