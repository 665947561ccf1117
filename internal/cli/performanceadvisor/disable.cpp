/*
 * Builds the "disable" subcommand through ThresholdCommand, typed by the disabler store: the
 * lambda makes the store's disable call for the project, and a successful run prints the given
 * line.
 */
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/cli/performanceadvisor/threshold.h"
#include "internal/store/performance_advisor.h"

namespace tessocli::performanceadvisor {

std::unique_ptr<cmdline::Command> DisableBuilder() {
  return ThresholdCommand<store::PerformanceAdvisorSlowOperationThresholdDisabler>(
      "disable", "Disable the application-managed slow operation threshold for your project.",
      "Cirra management of the slow operation disabled\n",
      [](store::PerformanceAdvisorSlowOperationThresholdDisabler& store, const std::string& project) {
        return store.DisablePerformanceAdvisorSlowOperationThreshold(project);
      });
}

}  // namespace tessocli::performanceadvisor
