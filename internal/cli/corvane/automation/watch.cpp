#include "internal/cli/corvane/automation/watch.h"

#include <algorithm>

#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/automation/automation.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::automation {

bool Deployed(const corvmgr::AutomationStatus& status) {
  return std::ranges::all_of(status.Processes, [&](const corvmgr::ProcessStatus& process) {
    return process.LastGoalVersionAchieved == status.GoalVersion;
  });
}

std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts) {
  return cli::WatchCommand(
      std::move(opts),
      {.use = "watch", .shortText = "Watch for automation changes to be completed.", .args = require::NoArgs()},
      "\nChanges deployed successfully\n",
      [](store::AutomationStatusGetter& store, WatchOpts& opts) -> Result<bool> {
        auto status = store.GetAutomationStatus(opts.ConfigProjectID());
        if (!status) return Fail(status.error());
        return Deployed(*status);
      });
}

std::unique_ptr<cmdline::Command> WatchBuilder() { return WatchBuilder(std::make_shared<WatchOpts>()); }

}  // namespace tessocli::corvane::automation
