#pragma once
// The `iam users` group: invite (create an account with roles), describe and
// delete (Corvane only).

#include <memory>
#include <string>
#include <vector>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"

namespace tessocli::iam::users {

std::unique_ptr<cmdline::Command> Builder();

// "identifier:role" split into the identifier (as typed) and the upper-case
// role; anything but exactly one ":" is "unexpected role format: %s".
struct SplitRole {
  std::string id;
  std::string role;
};
Result<SplitRole> splitRole(const std::string& value);

}  // namespace tessocli::iam::users
