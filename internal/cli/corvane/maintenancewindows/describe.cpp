/*
 * Builds the describe command for one maintenance window. The single argument reaches the store
 * through opts.name. An empty argument still passes the count check and is refused by the client
 * with "maintenanceWindowID is invalid", as the tests show.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "corvmgr/operations_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/maintenance_windows.h"

namespace tessocli::corvane::maintenancewindows {

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>", .shortText = "Get a maintenance window.", .args = require::ExactArgs(1)},
      "ID\tPROJECT ID\tSTART DATE\tEND DATE\n{{.ID}}\t{{.GroupID}}\t{{.StartDate}}\t{{.EndDate}}\n",
      [](store::CorvaneMaintenanceWindowDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.CorvaneMaintenanceWindow(opts.ConfigProjectID(), opts.name);
      });
}

}  // namespace tessocli::corvane::maintenancewindows
