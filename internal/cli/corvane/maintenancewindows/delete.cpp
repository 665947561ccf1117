/*
 * Builds the delete command for one maintenance window. Exactly one argument is required and
 * becomes the entry. After confirmation, which --force skips in the tests, it is sent with the
 * configured project, and the %s in the success text shows it.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/maintenance_windows.h"

namespace tessocli::corvane::maintenancewindows {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete a maintenance window.",
       .args = require::ExactArgs(1)},
      "Maintenance window '%s' deleted\n", "Maintenance window not deleted",
      [](store::CorvaneMaintenanceWindowDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteCorvaneMaintenanceWindow(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::corvane::maintenancewindows
