/*
 * Assembles the logs group holding one jobs subgroup with collect, list, download and delete,
 * added in that order. Both groups show the same short text.
 */
#include "internal/cli/corvane/logs/logs.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::logs {

std::unique_ptr<cmdline::Command> Builder() {
  const char* shortText = "Manage log collection jobs for your project.";
  auto jobs = cli::NewGroup("jobs", shortText);
  jobs->AddCommand(JobsCollectBuilder());
  jobs->AddCommand(JobsListBuilder());
  jobs->AddCommand(JobsDownloadBuilder());
  jobs->AddCommand(JobsDeleteBuilder());

  auto cmd = cli::NewGroup("logs", shortText);
  cmd->AddCommand(std::move(jobs));
  return cmd;
}

}  // namespace tessocli::corvane::logs
