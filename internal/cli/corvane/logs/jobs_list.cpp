/*
 * Builds the list command for log collection jobs. --verbose becomes LogListOptions.Verbose, which
 * the tests show sent as verbose=true. The template prints a tab-separated head line, then each
 * result on its own new line, so an empty list prints only the head line.
 */
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/logs/logs.h"
#include "internal/store/log_jobs.h"

namespace tessocli::corvane::logs {

struct JobsListOpts : cli::DescribeCommandOpts {
  bool verbose = false;
};

std::unique_ptr<cmdline::Command> JobsListBuilder() {
  auto opts = std::make_shared<JobsListOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "list", .aliases = {"ls"}, .shortText = "List log collection jobs for your project."},
      "ID\tCREATED AT\tEXPIRES AT\tSTATUS\tURL\tREDACTED{{range .Results}}\n"
      "{{.ID}}\t{{.CreationDate}}\t{{.ExpirationDate}}\t{{.Status}}\t{{.DownloadURL}}\t{{.Redacted}}{{end}}\n",
      [](store::LogJobLister& store, JobsListOpts& opts) {
        return store.LogCollectionJobs(opts.ConfigProjectID(), corvmgr::LogListOptions{.Verbose = opts.verbose});
      });
  cmd->Flags().BoolVar(&opts->verbose, "verbose", false, "If true, returns all child jobs in the response.");
  return cmd;
}

}  // namespace tessocli::corvane::logs
