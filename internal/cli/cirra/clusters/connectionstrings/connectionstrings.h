#pragma once
// `clusters connectionStrings`: the connection string of a cluster.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::clusters::connectionstrings {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::clusters::connectionstrings
