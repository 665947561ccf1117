#pragma once
// The twin `invitations` groups of `iam organizations` and `iam projects`:
// list, describe, delete, invite and update pending invitations.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::invitations {

std::unique_ptr<cmdline::Command> OrganizationBuilder();
std::unique_ptr<cmdline::Command> ProjectBuilder();

}  // namespace tessocli::iam::invitations
