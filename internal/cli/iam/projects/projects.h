#pragma once
// The `iam projects` group: list, create, delete and describe, then the
// project's users, teams and invitations.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::projects {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
// The project's users (list, delete) and teams (list, add, delete, update).
std::unique_ptr<cmdline::Command> UsersBuilder();
std::unique_ptr<cmdline::Command> TeamsBuilder();

}  // namespace tessocli::iam::projects
