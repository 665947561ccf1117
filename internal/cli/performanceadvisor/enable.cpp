/*
 * Builds the "enable" subcommand through ThresholdCommand, typed by the enabler store: the lambda
 * makes the store's enable call for the project, and a successful run prints the given line.
 */
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/cli/performanceadvisor/threshold.h"
#include "internal/store/performance_advisor.h"

namespace tessocli::performanceadvisor {

std::unique_ptr<cmdline::Command> EnableBuilder() {
  return ThresholdCommand<store::PerformanceAdvisorSlowOperationThresholdEnabler>(
      "enable", "Enable the application-managed slow operation threshold for your project.",
      "Cirra management of the slow operation enabled\n",
      [](store::PerformanceAdvisorSlowOperationThresholdEnabler& store, const std::string& project) {
        return store.EnablePerformanceAdvisorSlowOperationThreshold(project);
      });
}

}  // namespace tessocli::performanceadvisor
