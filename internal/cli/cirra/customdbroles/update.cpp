/*
 * Builds the `update <roleName>` command, whose UpdateOpts add --append to the role flags. run
 * fetches the stored role only when --append is set, and a failed fetch ends the command before
 * any update. newCustomDBRole then builds the role from the flags, merged with the stored one when
 * present, and the result goes to UpdateDatabaseRole under the same project and name.
 */
#include "internal/cli/cirra/customdbroles/customdbroles.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/convert/roles.h"
#include "internal/store/security.h"

namespace tessocli::cirra::customdbroles {

struct UpdateOpts : cli::DescribeCommandOpts, RoleFlags {
  bool append = false;

  // Without --append and --inheritedRole the inherited roles are left out,
  // so the role keeps them; without --privilege the actions are left out.
  tesseracirra::CustomDBRole newCustomDBRole(const tesseracirra::CustomDBRole* stored) const {
    tesseracirra::CustomDBRole role{.Actions = joinActions(convert::BuildCirraActions(privileges))};
    auto added = convert::BuildCirraInheritedRoles(inheritedRoles);
    // Only with --append: stored actions join the new ones through appendActions, and stored
    // inherited roles go after the new ones.
    if (stored != nullptr) {
      role.Actions = appendActions(stored->Actions, role.Actions);
      if (stored->InheritedRoles) added.insert(added.end(), stored->InheritedRoles->begin(), stored->InheritedRoles->end());
    }
    // With --append the inherited roles are always set, even when only stored ones exist, so the
    // update does not drop them.
    if (!inheritedRoles.empty() || stored != nullptr) role.InheritedRoles = std::move(added);
    return role;
  }

  Result<tesseracirra::CustomDBRole> run(store::DatabaseRoleGetterUpdater& store) {
    const std::string project = ConfigProjectID();
    std::optional<tesseracirra::CustomDBRole> stored;
    if (append) {
      auto found = store.DatabaseRole(project, name);
      // The lookup error is returned as is, and no update is sent.
      if (!found) return Fail(found.error());
      stored = std::move(*found);
    }
    // The stored role, if fetched, is passed by address into the optional, or null without
    // --append.
    return store.UpdateDatabaseRole(project, name, newCustomDBRole(stored ? &*stored : nullptr));
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <roleName>",
       .shortText = "Update a custom database role for your project.",
       .args = require::ExactArgs(1),
       .argName = "roleName",
       .argDescription = "Name of the custom role to update."},
      "Custom database role '{{.RoleName}}' successfully updated.\n", {cli::Printing, cli::Check(&UpdateOpts::Validate)},
      [](store::DatabaseRoleGetterUpdater& store, UpdateOpts& opts) { return opts.run(store); });
  AddRoleFlags(*cmd, *opts);
  // Bound after the role flags, on the same shared options that run reads.
  cmd->Flags().BoolVar(&opts->append, "append", false,
                       "The input action and inheritedRoles will be appended to the existing role.");
  return cmd;
}

}  // namespace tessocli::cirra::customdbroles
