/*
 * Builds the read and delete commands of the group. describe fetches one role of the configured
 * project by name, and list fetches all of the project's roles with the list options. Both render
 * through RoleTable, describe with the single-role form and list with the form over many. delete
 * removes the named role and prints its success or not-deleted message.
 */
#include "internal/cli/cirra/customdbroles/customdbroles.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/security.h"

namespace tessocli::cirra::customdbroles {

// Also reachable as get; exactly one positional argument, the role name.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <roleName>",
       .aliases = {"get"},
       .shortText = "Return a single custom database role for your project.",
       .args = require::ExactArgs(1),
       .argName = "roleName",
       .argDescription = "Name of the custom role to retrieve."},
      RoleTable(false), [](store::DatabaseRoleDescriber& store, cli::DescribeCommandOpts& opts) {
        // The lookup key is opts.name from the describe options.
        return store.DatabaseRole(opts.ConfigProjectID(), opts.name);
      });
}

std::unique_ptr<cmdline::Command> ListBuilder() {
  // list takes no positional arguments and is also reachable as ls.
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List custom database roles for your project.", .args = require::NoArgs()},
      RoleTable(true), [](store::DatabaseRoleLister& store, cli::ListCommandOpts& opts) {
        // The list options come from the list command's own options, not from any flag set here.
        return store.DatabaseRoles(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <roleName>",
       .aliases = {"rm"},
       .shortText = "Delete a custom database role for your project.",
       .args = require::ExactArgs(1),
       .argName = "roleName",
       .argDescription = "Name of the custom role to delete."},
      "Custom database role '%s' deleted\n", "Custom database role not deleted",
      [](store::DatabaseRoleDeleter& store, cli::DeleteCommandOpts& opts) {
        // The role is named by opts.Entry of the delete options.
        return store.DeleteDatabaseRole(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::cirra::customdbroles
