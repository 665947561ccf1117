#pragma once
// The `iam teams` group: an organisation's teams (list, describe, create,
// delete) and, in its `users` subgroup, their members (list, add, delete).

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::teams {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam::teams
