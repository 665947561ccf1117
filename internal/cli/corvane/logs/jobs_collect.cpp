/*
 * Builds the command that starts a log collection job for the configured project. The positional
 * check stores the lower-cased resource type and the name into the shared options. The --type,
 * --sizeRequestedPerFileBytes and --redacted flags fill the remaining fields. The run step then
 * sends NewRequest() and prints the new job's ID.
 */
#include <algorithm>

#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/logs/logs.h"
#include "internal/cli/flag_names.h"
#include "internal/errors/gofmt.h"
#include "internal/store/log_jobs.h"
#include "internal/utf8/case.h"

namespace tessocli::corvane::logs {

struct JobsCollectOpts : cli::DescribeCommandOpts {
  std::string resourceType;
  std::string resourceName;
  std::vector<std::string> logTypes;
  // Starts at 0. The tests show a size of 0 left out of the request body while redacted is still
  // sent.
  std::int64_t sizeRequestedPerFileBytes = 0;
  bool redacted = false;

  // Only the given keys; redacted is always sent, true or false.
  corvmgr::LogCollectionJob NewRequest() const {
    return {.ResourceType = resourceType,
            .ResourceName = resourceName,
            .Redacted = redacted,
            .LogTypes = logTypes,
            .SizeRequestedPerFileBytes = sizeRequestedPerFileBytes};
  }
};

namespace {

// This one static list serves both the argument check and the command's ValidArgs completions, so
// the two stay equal.
const std::vector<std::string>& ResourceTypes() {
  static const std::vector<std::string> types = {"cluster", "process", "replicaset"};
  return types;
}

// Exactly <resourceType> <resourceName>; the type in any letter case.
cmdline::PositionalArgs CollectArgs(std::shared_ptr<JobsCollectOpts> opts) {
  return [opts](cmdline::Command&, const cmdline::ArgList& args) -> Status {
    // The count is checked before the type, so "cluster c1 c2" fails with "accepts 2 arg(s),
    // received 3".
    if (args.size() != 2) return Fail(Errorf("accepts {} arg(s), received {}", 2, args.size()));
    // Lowering comes before the lookup, so REPLICASET passes as replicaset. The lowered form is
    // also the one stored and sent.
    const std::string type = utf8::ToLower(args[0]);
    if (std::ranges::find(ResourceTypes(), type) == ResourceTypes().end()) {
      // errors::List formats the allowed types, which the tests show as "[cluster process
      // replicaset]".
      return Fail(Errorf("invalid resource type '{}', expected one of {}", type, errors::List(ResourceTypes())));
    }
    opts->resourceType = type;
    opts->resourceName = args[1];
    return Ok();
  };
}

}  // namespace

std::unique_ptr<cmdline::Command> JobsCollectBuilder() {
  auto opts = std::make_shared<JobsCollectOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "collect <resourceType> <resourceName>",
       .shortText = "Start a job to collect logs for your project.",
       .args = CollectArgs(opts)},
      "Log collection job '{{.ID}}' started successfully.\n",
      [](store::LogCollector& store, JobsCollectOpts& opts) {
        // The resource type and name come from the argument check, which has run before this step.
        // The size, log types and redacted values come from the flags.
        return store.Collect(opts.ConfigProjectID(), opts.NewRequest());
      });
  cmd->ValidArgs = ResourceTypes();
  auto& flags = cmd->Flags();
  flags.StringSliceVar(&opts->logTypes, cli::flag::Type, {},
                       "Array of strings specifying the types of logs to collect.");
  flags.Int64Var(&opts->sizeRequestedPerFileBytes, "sizeRequestedPerFileBytes", 0, "Size for each log file in bytes.");
  flags.BoolVar(&opts->redacted, "redacted", false,
                "If set to true, emails, hostnames, IP addresses, and namespaces in API responses involving this "
                "job are replaced with random string values.");
  (void)cmd->MarkFlagRequired(cli::flag::Type);
  (void)cmd->MarkFlagRequired("sizeRequestedPerFileBytes");
  // Both required flags are checked before the run step. When both are missing, one error names
  // sizeRequestedPerFileBytes and type.
  return cmd;
}

}  // namespace tessocli::corvane::logs
