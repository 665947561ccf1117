#pragma once

#include <string>
#include <vector>

#include "internal/context/context.h"

namespace tessocli {

// Builds the tree for the arguments (the words after the program name), runs
// it with ctx as the root's context, and returns the exit status: 0 on
// success, 1 on any error.
int Execute(Context ctx, const std::vector<std::string>& args);

// The profile name given by --profile/-P; initConfig may replace it.
std::string& ProfileName();

// Loads the configuration and selects the active profile; registered as the
// command library's initialisation hook, so it runs after flag parsing and
// only for commands that run.
void initConfig();

}  // namespace tessocli
