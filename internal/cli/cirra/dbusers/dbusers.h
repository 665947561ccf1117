#pragma once
// `cirra dbusers`: the database users of a project, with their roles, scopes
// and external authentication.

#include <functional>
#include <memory>
#include <string>

#include "internal/cli/input_opts.h"
#include "internal/cmdline/command.h"

namespace tessocli::cirra::dbusers {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

// --username/-u, --password/-p, --role and --scope of create and update.
struct UserFlags {
  std::string username;
  std::string password;
  std::vector<std::string> roles;
  std::vector<std::string> scopes;
};
void AddUserFlags(cmdline::Command& cmd, UserFlags& flags);

}  // namespace tessocli::cirra::dbusers
