/*
 * Builds the command that starts a continuous restore job, taking the delivery method as its only
 * argument. The method is AUTOMATED_RESTORE or HTTP. Before running, RequireTarget makes the
 * target flags required for an automated restore, and Validate refuses flags that belong to the
 * other method. The run step builds a request carrying only the chosen method's values. It then
 * asks the store to create the job for the cluster named by the required clusterId flag. Each
 * created job ID prints in quotes on one line.
 */
#include <fmt/core.h>

#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/errors/error.h"
#include "internal/store/backups.h"
#include "tesseracirra/continuous_backup_records.h"

namespace tessocli::corvane::backups {

namespace {

// These strings are both the accepted arguments and the values compared with name, so they must
// match exactly, case included.
constexpr const char* kAutomatedRestore = "AUTOMATED_RESTORE";
constexpr const char* kHTTP = "HTTP";

// A flag of one delivery method, and whether it was given a value.
struct MethodFlag {
  const char* name;
  bool set;
};

struct RestoresStartOpts : cli::DescribeCommandOpts {  // name: the method
  // The cluster whose backups are restored; it comes from the required clusterId flag, not from
  // the argument.
  std::string clusterID;
  std::string targetProjectID;
  std::string targetClusterID;
  std::string checkpointID;
  std::string oplogTS;
  // Numeric fields use zero as "not given"; Validate counts only values above zero as set.
  std::int64_t oplogInc = 0;
  std::string snapshotID;
  std::int64_t expirationHours = 0;
  std::string expires;
  std::int64_t maxDownloads = 0;
  // Held as a double because the flag is parsed with Float64Var.
  double pointInTimeUTCMillis = 0;

  bool Automated() const { return name == kAutomatedRestore; }

  // The target is required only for an automated restore; the library checks
  // it after every pre-run step, the method check included.
  Status RequireTarget(cmdline::Command& c, const cmdline::ArgList& args) const {
    // Reads the argument directly. For HTTP it returns at once, so both target flags stay
    // optional.
    if (args.at(0) != kAutomatedRestore) return Ok();
    // If marking the first flag fails, the second is not marked and that error is returned.
    if (auto marked = c.MarkFlagRequired("targetProjectId"); !marked) return marked;
    return c.MarkFlagRequired("targetClusterId");
  }
  bool Download() const { return name == kHTTP; }

  // A flag of the other method is refused, the first one set in this order.
  Status Validate() const {
    // Example: method HTTP with --oplogInc 5 fails here with "'oplogInc' can only be used with
    // AUTOMATED_RESTORE", before the download flags are looked at.
    if (!Automated()) {
      if (auto refused = RefuseSet({{"checkpointId", !checkpointID.empty()},
                                    {"oplogTs", !oplogTS.empty()},
                                    {"oplogInc", oplogInc > 0},
                                    {"pointInTimeUTCMillis", pointInTimeUTCMillis > 0}},
                                   kAutomatedRestore);
          !refused) {
        return refused;
      }
    }
    // For an automated restore, a download flag such as --maxDownloads 2 is refused; for HTTP this
    // block is skipped and Ok is returned.
    if (!Download()) {
      return RefuseSet({{"expires", !expires.empty()}, {"maxDownloads", maxDownloads > 0},
                        {"expirationHours", expirationHours > 0}},
                       kHTTP);
    }
    return Ok();
  }

  // Stops at the first set flag, so with two stray flags the user sees one error at a time, in
  // list order.
  static Status RefuseSet(std::initializer_list<MethodFlag> flags, const char* method) {
    for (const MethodFlag& flag : flags) {
      if (flag.set) return Fail(Errorf("'{}' can only be used with {}", flag.name, method));
    }
    return Ok();
  }

  // Only the chosen method's values are sent; the oplog point goes whole or
  // not at all.
  tesseracirra::ContinuousJobRequest NewContinuousJobRequest() const {
    // The method name and snapshot ID are sent for both methods; every other value depends on the
    // method.
    tesseracirra::ContinuousJobRequest request{.Delivery = {.MethodName = name}, .SnapshotID = snapshotID};
    auto& delivery = request.Delivery;
    if (Automated()) {
      delivery.TargetGroupID = targetProjectID;
      delivery.TargetClusterID = targetClusterID;
      request.CheckPointID = checkpointID;
      // Both parts must be given; for example, oplogTs set with oplogInc 0 drops the pair
      // entirely.
      if (!oplogTS.empty() && oplogInc != 0) {
        request.OplogTS = oplogTS;
        request.OplogInc = oplogInc;
      }
      // Copied even when zero, unlike the download counters below.
      request.PointInTimeUTCMillis = pointInTimeUTCMillis;
    }
    if (Download()) {
      delivery.Expires = expires;
      // The counters are assigned only when positive, so a flag that was not given leaves its
      // field unassigned.
      if (maxDownloads > 0) delivery.MaxDownloads = maxDownloads;
      if (expirationHours > 0) delivery.ExpirationHours = expirationHours;
    }
    return request;
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> RestoresStartBuilder() {
  auto opts = std::make_shared<RestoresStartOpts>();
  // The options are shared with the flag bindings below, so parsed values reach the pre-run steps
  // and the run step.
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = fmt::format("start <{}|{}>", kAutomatedRestore, kHTTP),
       .shortText = "Start a restore job for a project and cluster.",
       .args = require::ExactValidArgs(1),
       .argName = "method",
       .argDescription = "Delivery method of the restore job."},
      "Created restore job(s):{{range .Results}} '{{.ID}}'{{end}}.\n",
      {cli::Prepare(&RestoresStartOpts::RequireTarget), cli::Printing, cli::Check(&RestoresStartOpts::Validate)},
      [](store::ContinuousJobCreator& store, RestoresStartOpts& opts) {
        // The cluster comes from the clusterId flag; the positional argument only picks the
        // delivery method.
        return store.CreateContinuousRestoreJob(opts.ConfigProjectID(), opts.clusterID,
                                                opts.NewContinuousJobRequest());
      });
  // The two method names are the only listed valid values for the single argument checked by
  // ExactValidArgs(1).
  cmd->ValidArgs = {kAutomatedRestore, kHTTP};
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->snapshotID, "snapshotId", "", cli::usage::RestoreSnapshotID);
  flags.StringVar(&opts->clusterID, "clusterId", "", cli::usage::ClusterID);
  flags.StringVar(&opts->targetClusterID, "targetClusterId", "",
                  "Unique identifier of the target cluster.\nFor use only with automated restore jobs.");
  flags.StringVar(&opts->checkpointID, "checkpointId", "",
                  "Unique identifier for the sharded cluster checkpoint that represents the point in time to which "
                  "your data will be restored.\nIf you set checkpointId, you cannot set oplogInc, oplogTs, "
                  "snapshotId, or pointInTimeUTCMillis.");
  flags.StringVar(&opts->oplogTS, "oplogTs", "", cli::usage::OplogTs);
  flags.Int64Var(&opts->oplogInc, "oplogInc", 0, cli::usage::OplogInc);
  flags.Float64Var(&opts->pointInTimeUTCMillis, "pointInTimeUTCMillis", 0, cli::usage::PointInTimeUTCMillis);
  flags.StringVar(&opts->targetProjectID, "targetProjectId", "", cli::usage::RestoreTargetProjectID);
  flags.StringVar(&opts->expires, "expires", "",
                  "Timestamp in ISO 8601 date and time format after which the URL is no longer available.\nFor use "
                  "only with download restore jobs.");
  flags.Int64Var(&opts->maxDownloads, "maxDownloads", 0,
                 "Number of times the download URL can be used. This must be 1 or greater.\nFor use only with "
                 "download restore jobs.");
  flags.Int64Var(&opts->expirationHours, "expirationHours", 0,
                 "Number of hours the download URL is valid once the restore job is complete.\nFor use only with "
                 "download restore jobs.");
  (void)cmd->MarkFlagRequired("clusterId");
  return cmd;
}

}  // namespace tessocli::corvane::backups
