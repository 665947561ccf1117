#include "internal/cli/corvane/clusters/patch.h"

#include <fmt/format.h>

#include <iostream>

#include "corvmgr/automation_records.h"
#include "internal/cli/deployment_status.h"
#include "internal/config/profile.h"
#include "internal/search/search.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {

Status PatchAutomationConfig(store::AutomationPatcher& store, const std::string& project, const Edit& edit) {
  auto config = store.GetAutomationConfig(project);
  if (!config) return Fail(config.error());
  if (auto edited = edit(*config); !edited) return edited;
  if (auto written = store.UpdateAutomationConfig(project, *config); !written) return Fail(written.error());
  // The process's standard output, not the command's writer.
  std::cout << cli::DeploymentStatus(config::CorvaneURL(), project) << std::flush;
  return Ok();
}

cli::Watcher ClusterWatcher(store::AutomationStatusGetter& store, std::string project) {
  return [&store, project = std::move(project)]() -> Result<bool> {
    auto status = store.GetAutomationStatus(project);
    if (!status) return Fail(status.error());
    for (const auto& process : status->Processes) {
      if (process.LastGoalVersionAchieved != status->GoalVersion) return false;
    }
    return true;
  };
}

Status RequireCluster(const corvmgr::AutomationConfig& config, const std::string& name) {
  if (search::ClusterExists(config, name)) return Ok();
  return Fail(Error(fmt::format("cluster '{}' doesn't exist", name)));
}

}  // namespace tessocli::corvane::clusters
