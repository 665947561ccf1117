/*
 * Implements the read-edit-write of a project's automation configuration, a poll that reports when
 * a deployment reaches its goal version, and a builder for edits that take a host name.
 */
#include "internal/cli/automation_patch.h"

#include <algorithm>
#include <ostream>

#include "corvmgr/automation_records.h"
#include "internal/cli/deployment_status.h"
#include "internal/config/profile.h"

namespace tessocli::cli {

Status PatchAutomation(store::AutomationPatcher& store, const std::string& project, std::ostream& out,
                       const AutomationEdit& edit) {
  auto config = store.GetAutomationConfig(project);
  if (!config) return Fail(config.error());
  // The edit changes the fetched copy in place. Returning its failure here leaves the stored
  // document untouched.
  if (auto edited = edit(*config); !edited) return edited;
  // The whole edited document is written back. The deployment-status notice is printed and flushed
  // only after the write succeeds.
  if (auto written = store.UpdateAutomationConfig(project, *config); !written) return written;
  out << DeploymentStatus(config::CorvaneURL(), project) << std::flush;
  return Ok();
}

Watcher DeploymentWatcher(store::AutomationStatusGetter& store, std::string project) {
  // The closure captures store by reference, so the store must outlive every call of the watcher.
  // The project is moved into the closure.
  return [&store, project = std::move(project)]() -> Result<bool> {
    auto status = store.GetAutomationStatus(project);
    if (!status) return Fail(status.error());
    // A single process whose LastGoalVersionAchieved differs from GoalVersion keeps the poll
    // returning false.
    return std::ranges::all_of(status->Processes, [&](const corvmgr::ProcessStatus& process) {
      return process.LastGoalVersionAchieved == status->GoalVersion;
    });
  };
}

namespace {

struct HostEditOpts : GlobalOpts {
  std::string name;  // the host
};

}  // namespace

std::unique_ptr<cmdline::Command> HostEditCommand(const Texts& texts, HostEdit edit) {
  return AutomationPatchCommand(std::make_shared<HostEditOpts>(), texts,
                                [edit](HostEditOpts& opts, corvmgr::AutomationConfig& config) {
                                  // opts.name holds the first positional argument and is passed to
                                  // edit as the host.
                                  return edit(config, opts.name);
                                });
}

}  // namespace tessocli::cli
