/*
 * Builds the `watch` command, which polls the project's automation status through a deployment
 * watcher and prints the success text once it finishes.
 */
#include "internal/cli/corvane/automation/watch.h"

#include "internal/cli/automation_patch.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::automation {

std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts) {
  return cli::WatchCommand(
      std::move(opts),
      {.use = "watch", .shortText = "Watch for automation changes to be completed.", .args = require::NoArgs()},
      "\nChanges deployed successfully\n",
      [](store::AutomationStatusGetter& store, WatchOpts& opts) {
        // A watcher is made per run with the project resolved then, and called at once; its result
        // ends the command.
        return cli::DeploymentWatcher(store, opts.ConfigProjectID())();
      });
}

std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<WatchOpts>()); }

}  // namespace tessocli::corvane::automation
