/*
 * Builds the `update` command for a cluster's snapshot schedule. Flags fill ScheduleUpdateOpts,
 * and NewSnapshotSchedule turns those values into a corvmgr::SnapshotSchedule. The callback sends
 * it for the configured project and the required cluster, then prints a fixed confirmation line
 * instead of the result.
 */
#include "corvmgr/backup_records.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/flag_names.h"
#include "internal/store/backups.h"

namespace tessocli::corvane::backups {

namespace {

struct ScheduleUpdateOpts : cli::DescribeCommandOpts {
  std::string clusterID;
  std::string referenceTimeZoneOffset;
  // Every numeric flag defaults to 0, so an interval or retention the caller leaves unset lands in
  // the left-out case described above NewSnapshotSchedule.
  std::int64_t dailySnapshotRetentionDays = 0;
  std::int64_t clusterCheckpointIntervalMin = 0;
  std::int64_t monthlySnapshotRetentionMonths = 0;
  std::int64_t snapshotIntervalHours = 0;
  std::int64_t snapshotRetentionDays = 0;
  std::int64_t weeklySnapshotRetentionWeeks = 0;
  std::int64_t pointInTimeWindowHours = 0;
  std::int64_t referenceHourOfDay = 0;
  std::int64_t referenceMinuteOfHour = 0;

  // Zero intervals and retentions are left out; the hour, the minute and the
  // point-in-time window go whenever they are not negative, so 0 goes too.
  corvmgr::SnapshotSchedule NewSnapshotSchedule() {
    // Turns -1 into nullopt but keeps 0 as an engaged value, so with the flag defaults an update
    // sends hour 0 and minute 0 unless the caller passes a negative number.
    auto unlessNegative = [](std::int64_t value) -> std::optional<std::int64_t> {
      if (value < 0) return std::nullopt;
      return value;
    };
    // GroupID repeats ConfigProjectID(), the same project the callback passes as its own argument,
    // so the body and the call name one project.
    return {.ClusterID = clusterID,
            .GroupID = ConfigProjectID(),
            .ReferenceTimeZoneOffset = referenceTimeZoneOffset,
            .DailySnapshotRetentionDays = dailySnapshotRetentionDays,
            .ClusterCheckpointIntervalMin = clusterCheckpointIntervalMin,
            .MonthlySnapshotRetentionMonths = monthlySnapshotRetentionMonths,
            .PointInTimeWindowHours = unlessNegative(pointInTimeWindowHours),
            .ReferenceHourOfDay = unlessNegative(referenceHourOfDay),
            .ReferenceMinuteOfHour = unlessNegative(referenceMinuteOfHour),
            .SnapshotIntervalHours = snapshotIntervalHours,
            .SnapshotRetentionDays = snapshotRetentionDays,
            .WeeklySnapshotRetentionWeeks = weeklySnapshotRetentionWeeks};
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> ScheduleUpdateBuilder() {
  auto opts = std::make_shared<ScheduleUpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "update", .shortText = "Update a snapshot schedule for a cluster."},
      "Snapshot schedule updated.\n",
      [](store::SnapshotScheduleUpdater& store, ScheduleUpdateOpts& opts) {
        // The schedule is built when the callback runs, from whatever the flags left in opts, and
        // it carries the same cluster as the second argument.
        return store.UpdateSnapshotSchedule(opts.ConfigProjectID(), opts.clusterID, opts.NewSnapshotSchedule());
      });
  auto& flags = cmd->Flags();
  // Bound here, but made required only after every other flag is registered, at the end of the
  // builder.
  flags.StringVar(&opts->clusterID, "clusterId", "", cli::usage::ClusterID);
  flags.StringVar(&opts->referenceTimeZoneOffset, "referenceTimeZoneOffset", "",
                  "The ISO-8601 timezone offset where the Corvane host resides.");
  flags.Int64Var(&opts->dailySnapshotRetentionDays, "dailySnapshotRetentionDays", 0,
               "Number of days to retain daily snapshots. Accepted values for this option are: values between 1 "
               "and 365 inclusive.");
  flags.Int64Var(&opts->clusterCheckpointIntervalMin, "clusterCheckpointIntervalMin", 0,
               "Number of minutes between successive cluster checkpoints.\nValid values: 15|30|60.");
  flags.Int64Var(&opts->snapshotIntervalHours, "snapshotIntervalHours", 0,
               "Number of hours between snapshots.\nValid values: 6|8|12|24.");
  flags.Int64Var(&opts->snapshotRetentionDays, "snapshotRetentionDays", 0,
               "Number of days to keep recent snapshots. Accepted values for this option are: values between 2 "
               "and 5 inclusive.");
  flags.Int64Var(&opts->weeklySnapshotRetentionWeeks, "weeklySnapshotRetentionWeeks", 0,
               "Number of weeks to retain weekly snapshots. Accepted values for this option are: values between 1 "
               "and 52 inclusive.");
  flags.Int64Var(&opts->pointInTimeWindowHours, "pointInTimeWindowHours", 0,
               "Number of hours in the past for which a point-in-time snapshot can be created.");
  flags.Int64Var(&opts->referenceHourOfDay, "referenceHourOfDay", 0,
               "Hour of the day to schedule snapshots using a 24 hour clock. Accepted values for this option are: "
               "values between 0 and 23 inclusive.");
  flags.Int64Var(&opts->referenceMinuteOfHour, "referenceMinuteOfHour", 0,
               "Minute of the hour to schedule snapshots. Accepted values for this option are: values between 0 "
               "and 59 inclusive.");
  flags.Int64Var(&opts->monthlySnapshotRetentionMonths, "monthlySnapshotRetentionMonths", 0,
               "Number of months to retain monthly snapshots. Accepted values for this option are: values between "
               "1 and 36 inclusive.");
  (void)cmd->MarkFlagRequired("clusterId");
  return cmd;
}

}  // namespace tessocli::corvane::backups
