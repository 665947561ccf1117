/*
 * Holds the wrappers shared by the cluster commands: the patch goes to the general automation
 * patcher with the process's standard output, and the existence check turns search::ClusterExists
 * into an error naming the cluster.
 */
#include "internal/cli/corvane/clusters/patch.h"

#include <fmt/format.h>

#include <iostream>

#include "corvmgr/automation_records.h"
#include "internal/cli/automation_patch.h"
#include "internal/search/search.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {

Status PatchAutomationConfig(store::AutomationPatcher& store, const std::string& project, const Edit& edit) {
  // The process's standard output, not the command's writer.
  return cli::PatchAutomation(store, project, std::cout, edit);
}

Status RequireCluster(const corvmgr::AutomationConfig& config, const std::string& name) {
  if (search::ClusterExists(config, name)) return Ok();
  return Fail(Error(fmt::format("cluster '{}' doesn't exist", name)));
}

}  // namespace tessocli::corvane::clusters
