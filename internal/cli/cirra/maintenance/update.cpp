/*
 * Builds `maintenanceWindows update`, which sends the day, hour and immediate-start flags as the
 * project's new window. A pre-run step decides from the parsed --startASAP which flags are
 * required. The store call then receives the window built from all three values.
 */
#include "internal/cli/cirra/maintenance/maintenance.h"
#include "internal/cli/command_builders.h"
#include "internal/store/maintenance.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::maintenance {

struct UpdateOpts : cli::DescribeCommandOpts {
  std::int64_t dayOfWeek = 0;
  std::int64_t hourOfDay = 0;
  bool startASAP = false;

  // Without an immediate start the day and hour must be given (0 counts).
  Status RequireWindowFlags(cmdline::Command& c, const cmdline::ArgList&) const {
    // The marking happens after parsing, so the requirement can depend on --startASAP; with it,
    // both values may stay at their default 0.
    if (startASAP) return Ok();
    for (const char* flag : {"dayOfWeek", "hourOfDay"}) {
      // A required flag counts as given once it is set, whatever its value, so "--dayOfWeek 0"
      // passes.
      if (auto marked = c.MarkFlagRequired(flag); !marked) return marked;
    }
    return Ok();
  }

  // The hour and the immediate start are always sent, also as 0 or false.
  tesseracirra::MaintenanceWindow NewWindow() const {
    return {.DayOfWeek = dayOfWeek, .HourOfDay = hourOfDay, .StartASAP = startASAP};
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(opts, {.use = "update", .shortText = "Update the maintenance window."},
                                  "Maintenance window updated.\n",
                                  {cli::Prepare(&UpdateOpts::RequireWindowFlags), cli::Printing},
                                  [](store::MaintenanceWindowUpdater& store, UpdateOpts& opts) {
                                    return store.UpdateMaintenanceWindow(opts.ConfigProjectID(), opts.NewWindow());
                                  });
  auto& flags = cmd->Flags();
  // Both integer flags default to 0, and NewWindow sends that value when the flag was not given.
  flags.Int64Var(&opts->dayOfWeek, "dayOfWeek", 0,
               "Day of the week that you want the maintenance window to start, as a 1-based integer.");
  flags.Int64Var(&opts->hourOfDay, "hourOfDay", 0,
               "Hour of the day that you want the maintenance window to start. This parameter uses the 24-hour "
               "clock, where midnight is 0 and noon is 12.");
  flags.BoolVar(&opts->startASAP, "startASAP", false, "Start maintenance immediately upon receiving this request.");
  return cmd;
}

}  // namespace tessocli::cirra::maintenance
