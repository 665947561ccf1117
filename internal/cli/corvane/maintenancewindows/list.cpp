/*
 * Builds the list command for the configured project's maintenance windows. NoArgs refuses any
 * positional word. The template writes the head line and then each result after a newline of its
 * own, so an empty answer prints the head line alone.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/maintenance_windows.h"

namespace tessocli::corvane::maintenancewindows {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List maintenance windows.", .args = require::NoArgs()},
      "ID\tPROJECT ID\tSTART DATE\tEND DATE{{range .Results}}\n{{.ID}}\t{{.GroupID}}\t{{.StartDate}}\t{{.EndDate}}{{end}}\n",
      [](store::CorvaneMaintenanceWindowLister& store, cli::DescribeCommandOpts& opts) {
        return store.CorvaneMaintenanceWindows(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::maintenancewindows
