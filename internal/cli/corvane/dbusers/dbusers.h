#pragma once
// The `dbusers` group of the management-server trees: the database users of a
// project, kept in the `usersWanted` list of its automation configuration.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::dbusers {

// The default of --authDB.
inline constexpr const char* kDefaultAuthDB = "admin";

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();

}  // namespace tessocli::corvane::dbusers
