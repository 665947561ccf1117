#pragma once

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"

namespace tessocli::root {

// The program's root command for one run. The groups built depend on the
// first arguments: "--version"/"-v" gives the bare root (version text only);
// a group's name builds that group alone, and below the group roots only the
// group named next; the `cirra` tree is built only when it can be the command
// asked for.
// `profile` receives the --profile/-P flag and must outlive the tree.
std::unique_ptr<cmdline::Command> Builder(std::string* profile, const std::vector<std::string>& args);

// The six-line text --version prints.
std::string VersionText();

}  // namespace tessocli::root
