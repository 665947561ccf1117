#pragma once
// Runs a command tree in the test's own process: its standard input given,
// its output and errors captured.

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"

namespace tessocli::clitest {

struct CommandRun {
  Status status;
  std::string out;
  std::string err;
};

// A root named like the program's that, like it, prints no usage after an
// error; unless `print_errors`, it prints no error either.
std::unique_ptr<cmdline::Command> TestRoot(bool print_errors = false);

// The leaf `path` below `group`, made for a test to give its own run: missing
// commands on the way are added, and a command the group already has keeps
// its place but loses its own steps and required flags.
cmdline::Command& StandInLeaf(cmdline::Command& group, const std::vector<std::string>& path);

// Runs `args` (without the program name) on `root`.
CommandRun RunCommand(cmdline::Command& root, std::vector<std::string> args, const std::string& input = "");

}  // namespace tessocli::clitest
