/*
 * Builds the commands that apply one confirmed edit to a cluster's processes. The positional
 * argument becomes the cluster name, and Subject fills the confirmation question. On confirmation,
 * the name, the --processName list and the optional --timestamp go to the caller's edit inside one
 * patch of the automation document.
 */
#include "internal/cli/corvane/clusters/process_state.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/clusters/patch.h"
#include "internal/cli/flag_names.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::clusters {
namespace {

struct ProcessStateOpts : cli::GlobalOpts, cli::DeleteOpts {
  std::string clusterName;
  std::vector<std::string> processes;
  std::string timestamp;

  // args.at(0) needs at least one argument, which the ExactArgs(1) of the shown builders ensures.
  Status TakeCluster(cmdline::Command&, const cmdline::ArgList& args) {
    clusterName = args.at(0);
    return Ok();
  }

  // The cluster, and the listed processes in parentheses when there are any.
  std::string Subject() const {
    if (processes.empty()) return clusterName;
    // E.g. cluster rs0 with processes h1:27017 and h2:27017 gives "rs0 (h1:27017, h2:27017)".
    return fmt::format("{} ({})", clusterName, fmt::join(processes, ", "));
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> ProcessStateCommand(const cli::Texts& texts, const std::string& question,
                                                      ProcessStateEdit edit, bool withTimestamp) {
  auto opts = std::make_shared<ProcessStateOpts>();
  auto cmd = cli::StoreCommand(
      opts, texts,
      {cli::Patching, cli::Prepare(&ProcessStateOpts::TakeCluster), cli::Entry(&ProcessStateOpts::Subject),
       cli::Confirm(question)},
      [edit = std::move(edit)](store::AutomationPatcher& store, ProcessStateOpts& opts) -> Status {
        // A declined prompt ends the command successfully without reading the document.
        if (!opts.Confirm) return Ok();
        // The request only refers to fields of opts, so it is meant for use within this call.
        const ProcessStateRequest request{opts.clusterName, opts.processes, opts.timestamp};
        return PatchAutomationConfig(store, opts.ConfigProjectID(),
                                     [&](corvmgr::AutomationConfig& config) { return edit(config, request); });
      });
  cmd->Flags().StringSliceVar(&opts->processes, "processName", {}, cli::usage::ProcessHostPort);
  // Without the flag, the timestamp stays empty in every request.
  if (withTimestamp) {
    cmd->Flags().StringVar(&opts->timestamp, "timestamp", "",
                           "Timestamp in ISO 8601 format when the service reclaims the space. If not set, defaults "
                           "to the current timestamp.");
  }
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::clusters
