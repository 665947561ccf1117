/*
 * Defines `restores start`, which creates a restore job of one of three delivery types for a
 * cluster and prints the job's ID. The Prepare step marks the flags the chosen type needs as
 * required, so the later flag check enforces them. The run lambda then refuses an empty
 * --clusterName and posts the job that NewRequest builds. The argument must match one of the
 * ValidArgs set after construction.
 */
#include <fmt/core.h>

#include "internal/cli/cirra/backup/backup.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/cloud_backup.h"
#include "tesseracirra/cloud_backup_records.h"

namespace tessocli::cirra::backup {

namespace {

// These strings are the valid arguments, appear in the use text and select the RequiredFlags list.
// They are compared exactly, so "Automated" is refused.
constexpr const char* kAutomated = "automated";
constexpr const char* kDownload = "download";
constexpr const char* kPointInTime = "pointInTime";

}  // namespace

// `name` holds the delivery type, the argument.
struct RestoresStartOpts : cli::DescribeCommandOpts {
  std::string clusterName;
  std::string targetProjectID;
  std::string targetClusterName;
  std::int64_t oplogTS = 0;
  std::int64_t oplogInc = 0;
  std::string snapshotID;
  std::int64_t pointInTimeUTCMillis = 0;

  // The flags each delivery type needs.
  static std::vector<std::string> RequiredFlags(const std::string& method) {
    // Download does not require clusterName here, so a missing one is caught by the run lambda
    // with "needs clusterName" rather than by a required-flag error.
    if (method == kAutomated) return {"targetProjectId", "snapshotId", "targetClusterName", "clusterName"};
    if (method == kPointInTime) return {"targetProjectId", "targetClusterName", "clusterName"};
    if (method == kDownload) return {"snapshotId"};
    // An unknown type gets no list; ExactValidArgs refuses such a type anyway.
    return {};
  }

  // The delivery type decides which flags the library's check demands.
  Status RequireDeliveryFlags(cmdline::Command& c, const cmdline::ArgList& args) const {
    // The first flag that cannot be marked stops the loop, and its status is returned.
    for (const std::string& flag : RequiredFlags(args.at(0))) {
      if (auto marked = c.MarkFlagRequired(flag); !marked) return marked;
    }
    return Ok();
  }

  // An oplog point needs both its parts and then wins over a point in time;
  // the service reads the point in time in seconds, the flag is milliseconds.
  tesseracirra::CloudProviderSnapshotRestoreJob NewRequest() const {
    tesseracirra::CloudProviderSnapshotRestoreJob job{
        .SnapshotID = snapshotID,
        .DeliveryType = name,
        .TargetClusterName = targetClusterName,
        .TargetGroupID = targetProjectID,
    };
    // The oplog parts are sent only when both are non-zero. With oplogTs 5 alone and 1700000000999
    // ms, the request carries pointInTimeUTCSeconds 1700000000, because integer division drops the
    // 999 ms. With oplogTs 5 and oplogInc 2, only the oplog pair is sent.
    if (oplogTS != 0 && oplogInc != 0) {
      job.OplogTs = oplogTS;
      job.OplogInc = oplogInc;
    } else if (pointInTimeUTCMillis != 0) {
      job.PointInTimeUTCSeconds = pointInTimeUTCMillis / 1000;
    }
    return job;
  }
};

std::unique_ptr<cmdline::Command> RestoresStartBuilder() {
  auto opts = std::make_shared<RestoresStartOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = fmt::format("start <{}|{}|{}>", kAutomated, kDownload, kPointInTime),
       .shortText = "Start a restore job for your project and cluster.",
       .args = require::ExactValidArgs(1),
       .argName = "deliveryType",
       .argDescription = "Type of restore job to create. Accepted values include: automated, download, pointInTime."},
      "Restore job '{{.ID}}' successfully started\n",
      {cli::Prepare(&RestoresStartOpts::RequireDeliveryFlags), cli::Printing},
      [](store::RestoreJobsCreator& store,
         RestoresStartOpts& opts) -> Result<tesseracirra::CloudProviderSnapshotRestoreJob> {
        // Checked here rather than as a required flag, since download does not mark it.
        if (opts.clusterName.empty()) return Fail(Error("needs clusterName"));
        return store.CreateRestoreJobs(opts.ConfigProjectID(), opts.clusterName, opts.NewRequest());
      });
  // ExactValidArgs checks the argument against this list.
  cmd->ValidArgs = {kAutomated, kDownload, kPointInTime};
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->clusterName, "clusterName", "", cli::usage::ClusterName);
  flags.StringVar(&opts->snapshotID, "snapshotId", "", cli::usage::RestoreSnapshotID);
  flags.StringVar(&opts->targetProjectID, "targetProjectId", "", cli::usage::RestoreTargetProjectID);
  flags.StringVar(&opts->targetClusterName, "targetClusterName", "",
                  "Name of the target cluster.\nFor use only with automated restore jobs.");
  flags.Int64Var(&opts->oplogTS, "oplogTs", 0, cli::usage::OplogTs);
  flags.Int64Var(&opts->oplogInc, "oplogInc", 0, cli::usage::OplogInc);
  flags.Int64Var(&opts->pointInTimeUTCMillis, "pointInTimeUTCMillis", 0, cli::usage::PointInTimeUTCMillis);
  return cmd;
}

}  // namespace tessocli::cirra::backup
