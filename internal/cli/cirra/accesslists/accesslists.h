#pragma once
// `cirra accessLists`: the addresses, CIDR blocks and AWS security groups
// from which a project's clusters accept connections.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::accesslists {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::accesslists
