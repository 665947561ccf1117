/*
 * Builds `maintenanceWindows defer`, which asks the store to defer the project's window and prints
 * a fixed confirmation. It sets no argument check, so extra arguments such as "now" are ignored.
 */
#include "internal/cli/cirra/maintenance/maintenance.h"
#include "internal/cli/command_builders.h"
#include "internal/store/maintenance.h"

namespace tessocli::cirra::maintenance {

std::unique_ptr<cmdline::Command> DeferBuilder() {
  return cli::DescribeCommand({.use = "defer", .shortText = "Defer the maintenance window."},
                              "Maintenance window deferred.\n",
                              [](store::MaintenanceWindowDeferrer& store, cli::DescribeCommandOpts& opts) {
                                return store.DeferMaintenanceWindow(opts.ConfigProjectID());
                              });
}

}  // namespace tessocli::cirra::maintenance
