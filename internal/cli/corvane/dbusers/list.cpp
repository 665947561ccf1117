/*
 * Lists a project's database users from its automation configuration. The callback fetches the
 * configuration and returns its usersWanted list. The template prints the heading and then one
 * tab-separated row per user, so a project without users prints the heading alone.
 */
#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/dbusers/dbusers.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::dbusers {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Cirra database users for your project.",
       .args = require::NoArgs()},
      "USERNAME\tDATABASE{{range .}}\n{{.Username}}\t{{.Database}}{{end}}\n",
      [](store::AutomationGetter& store,
         cli::DescribeCommandOpts& opts) -> Result<decltype(corvmgr::Auth::UsersWanted)> {
        auto config = store.GetAutomationConfig(opts.ConfigProjectID());
        // A failed fetch becomes the command's error, and nothing is printed.
        if (!config) return Fail(config.error());
        return std::move(config->Auth.UsersWanted);
      });
}

}  // namespace tessocli::corvane::dbusers
