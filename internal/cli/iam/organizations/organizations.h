#pragma once
// The `iam organizations` group: list, describe, create and delete, then the
// organisation's users and invitations.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::organizations {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
// The organisation's users: list.
std::unique_ptr<cmdline::Command> UsersBuilder();

}  // namespace tessocli::iam::organizations
