/*
 * Builds the `create <roleName>` command. The --privilege and --inheritedRole flags fill one
 * shared CreateOpts, and Validate is checked through cli::Check. The run step turns those strings
 * into a role whose actions are joined by name, sends it to the store under the configured
 * project, and renders the success template, which reads RoleName.
 */
#include "internal/cli/cirra/customdbroles/customdbroles.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/convert/roles.h"
#include "internal/store/security.h"

namespace tessocli::cirra::customdbroles {

struct CreateOpts : cli::DescribeCommandOpts, RoleFlags {
  tesseracirra::CustomDBRole newCustomDBRole() const {
    // Several --privilege entries for one action become a single action, e.g. FIND on a and FIND
    // on b give one FIND on b then a; RoleName takes name from DescribeCommandOpts.
    return {.Actions = joinActions(convert::BuildCirraActions(privileges)),
            .InheritedRoles = convert::BuildCirraInheritedRoles(inheritedRoles),
            .RoleName = name};
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Shared so the flag bindings added below and the run callback work on the same options object.
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <roleName>",
       .shortText = "Create a custom database role for your project.",
       .args = require::ExactArgs(1),
       .argName = "roleName",
       .argDescription = "Name of the custom role to create."},
      "Custom database role '{{.RoleName}}' successfully created.\n", {cli::Printing, cli::Check(&CreateOpts::Validate)},
      [](store::DatabaseRoleCreator& store, CreateOpts& opts) {
        return store.CreateDatabaseRole(opts.ConfigProjectID(), opts.newCustomDBRole());
      });
  // Flags point into *opts, so they must be parsed before the callback builds the role from them.
  AddRoleFlags(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::customdbroles
