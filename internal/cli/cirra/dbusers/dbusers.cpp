/*
 * Builds the dbusers group with list, describe, create, delete, update and the certs group, and
 * defines the user flags that create and update share.
 */
#include "internal/cli/cirra/dbusers/dbusers.h"

#include "internal/cli/cirra/dbusers/certs/certs.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::dbusers {

// The flags write straight into the given UserFlags, so that object must outlive flag parsing.
// Username and password also take the short forms -u and -p, while --role and --scope each take
// several values.
void AddUserFlags(cmdline::Command& cmd, UserFlags& flags) {
  cmd.Flags().StringVar(&flags.username, "username", "u", "", cli::usage::Username);
  cmd.Flags().StringVar(&flags.password, "password", "p", "", cli::usage::Password);
  cmd.Flags().StringSliceVar(&flags.roles, "role", {}, cli::usage::DBUserRoles);
  cmd.Flags().StringSliceVar(&flags.scopes, "scope", {},
                             "Array of clusters and Cirra Data Lakes that this user has access to.");
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("dbusers", "Manage database users for your project.");
  cmd->Long = "The dbusers command retrieves, creates and modifies the Cirra database users in your project.\n"
              "Each user has a set of roles that provide access to the project’s databases.\n"
              "A user’s roles apply to all the clusters in the project.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(certs::Builder());
  return cmd;
}

}  // namespace tessocli::cirra::dbusers
