/*
 * Builds `maintenanceWindows describe` (alias `get`), which fetches the project's window and
 * prints it through a template.
 */
#include "internal/cli/cirra/maintenance/maintenance.h"
#include "internal/cli/command_builders.h"
#include "internal/store/maintenance.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::maintenance {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  // The template has one tab-separated heading row and one value row; the tabs become aligned
  // columns, as the describe test shows with "7   0   false".
  return cli::DescribeCommand({.use = "describe", .aliases = {"get"}, .shortText = "Get a maintenance window."},
                              "DAY OF THE WEEK\tHOUR OF DAY\tSTART ASAP\n"
                              "{{.DayOfWeek}}\t{{.HourOfDay}}\t{{.StartASAP}}\n",
                              [](store::MaintenanceWindowDescriber& store, cli::DescribeCommandOpts& opts) {
                                return store.MaintenanceWindow(opts.ConfigProjectID());
                              });
}

}  // namespace tessocli::cirra::maintenance
