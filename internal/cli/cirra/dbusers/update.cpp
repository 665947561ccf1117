#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/convert/roles.h"
#include "internal/store/security.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::dbusers {

struct UpdateOpts : cli::DescribeCommandOpts, UserFlags {
  // Starts empty: only what was asked for is sent. Without --scope the scope
  // list is left out, so the user's cluster restrictions stay as they are;
  // without --role the roles are left out too. The user is addressed in the
  // "admin" database, as no authentication type is set.
  tesseracirra::DatabaseUser update() {
    tesseracirra::DatabaseUser user{.GroupID = ConfigProjectID(), .Password = password, .Username = name};
    if (!scopes.empty()) user.Scopes = convert::BuildCirraScopes(scopes);
    user.Roles = convert::BuildCirraRoles(roles);
    return user;
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <username>",
       .shortText = "Update a database user for your project.",
       .args = require::ExactArgs(1),
       .argName = "username",
       .argDescription = "Username to update in the Tessera database."},
      "Successfully updated database user '{{.Username}}'.\n",
      // The argument names the user, whatever --username says.
      [](store::DatabaseUserUpdater& store, UpdateOpts& opts) { return store.UpdateDatabaseUser(opts.update()); });
  AddUserFlags(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::dbusers
