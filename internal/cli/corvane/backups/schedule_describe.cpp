/*
 * Builds the `describe` command (alias `get`) for a cluster's snapshot schedule. The required
 * clusterId flag fills the options, and the callback asks the store for the schedule of the
 * configured project and that cluster. The result is printed through a tab-separated template of
 * project, cluster, monthly retention and point-in-time window.
 */
#include "corvmgr/backup_records.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/flag_names.h"
#include "internal/store/backups.h"

namespace tessocli::corvane::backups {

namespace {

struct ScheduleDescribeOpts : cli::DescribeCommandOpts {
  std::string clusterID;
};

}  // namespace

std::unique_ptr<cmdline::Command> ScheduleDescribeBuilder() {
  // Shared, so the flag bound below writes into the same object the callback later reads.
  auto opts = std::make_shared<ScheduleDescribeOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "describe", .aliases = {"get"}, .shortText = "Describe a snapshot schedule for a cluster."},
      "PROJECT ID\tCLUSTER ID\tMONTHLY SNAPSHOT RETENTION MONTHS\tPOINT IN TIME WINDOW HOURS\n"
      "{{.GroupID}}\t{{.ClusterID}}\t{{.MonthlySnapshotRetentionMonths}}\t{{.PointInTimeWindowHours}}\n",
      [](store::SnapshotScheduleDescriber& store, ScheduleDescribeOpts& opts) {
        return store.GetSnapshotSchedule(opts.ConfigProjectID(), opts.clusterID);
      });
  cmd->Flags().StringVar(&opts->clusterID, "clusterId", "", cli::usage::ClusterID);
  (void)cmd->MarkFlagRequired("clusterId");
  return cmd;
}

}  // namespace tessocli::corvane::backups
