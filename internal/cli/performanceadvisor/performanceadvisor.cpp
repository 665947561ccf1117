/*
 * Assembles the performanceAdvisor command tree. Group makes a bare command holding only a name,
 * aliases and short help. Each group builder adds the leaf commands built by the other builders,
 * and Builder hangs the four groups under the root command.
 */
#include "internal/cli/performanceadvisor/performanceadvisor.h"

#include <string>
#include <vector>

namespace tessocli::performanceadvisor {

namespace {

std::unique_ptr<cmdline::Command> Group(const std::string& use, std::vector<std::string> aliases,
                                        const std::string& shortText) {
  auto cmd = std::make_unique<cmdline::Command>(use);
  cmd->Aliases = std::move(aliases);
  cmd->Short = shortText;
  return cmd;
}

std::unique_ptr<cmdline::Command> NamespacesBuilder() {
  // The namespaces group has one child, its list command.
  auto cmd = Group("namespaces", {"namespace"}, "Retrieve namespaces for collections experiencing slow queries");
  cmd->AddCommand(NamespacesListBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> SlowQueryLogsBuilder() {
  auto cmd =
      Group("slowQueryLogs", {"slowquerylogs", "slow-query-logs", "slowQueryLog", "slowquerylog", "slow-query-log"},
            "Get log lines for slow queries for a specified host");
  cmd->AddCommand(SlowQueryLogsListBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> SuggestedIndexesBuilder() {
  auto cmd = Group("suggestedIndexes",
                   {"suggestedindexes", "suggested-indexes", "suggestedIndex", "suggestedindex", "suggested-index"},
                   "Get suggested indexes for collections experiencing slow queries");
  cmd->AddCommand(SuggestedIndexesListBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> SlowOperationThresholdBuilder() {
  // Its children are the enable and disable switches; the end-to-end tests also reach it as sot
  // and slowOT.
  auto cmd = Group("slowOperationThreshold", {"slowOperationThreshold", "slowOT", "sot", "slowMS"},
                   "Enable or disable management of the slow operation threshold for your cluster.");
  cmd->AddCommand(EnableBuilder());
  cmd->AddCommand(DisableBuilder());
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd =
      Group("performanceAdvisor", {"performanceadvisor", "performance-advisor"}, "Performance Advisor operations.");
  cmd->AddCommand(NamespacesBuilder());
  cmd->AddCommand(SlowQueryLogsBuilder());
  cmd->AddCommand(SuggestedIndexesBuilder());
  cmd->AddCommand(SlowOperationThresholdBuilder());
  return cmd;
}

}  // namespace tessocli::performanceadvisor
