#pragma once
// `clusters connectionStrings`: the connection string of a cluster.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::connectionstring {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> DescribeBuilder();

}  // namespace tessocli::cirra::connectionstring
