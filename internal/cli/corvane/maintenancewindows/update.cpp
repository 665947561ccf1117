/*
 * Builds `update <ID>`, which takes exactly one window ID and collects the shared window flags
 * into a WindowOpts. It sends the resulting window to the project's store and prints a
 * confirmation naming the window's ID.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "internal/cli/corvane/maintenancewindows/window_flags.h"
#include "internal/cli/require/require.h"
#include "internal/store/maintenance_windows.h"

namespace tessocli::corvane::maintenancewindows {

// Only the flags given are sent, so the server keeps the other fields.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<WindowOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "update <ID>", .shortText = "Update a maintenance window.", .args = require::ExactArgs(1)},
      "Maintenance window '{{.ID}}' successfully updated.\n",
      [](store::CorvaneMaintenanceWindowUpdater& store, WindowOpts& opts) {
        // NewWindow fills only the dates, alert types and description and leaves ID unset.
        corvmgr::MaintenanceWindow window = opts.NewWindow();
        // The ID comes from opts.name; without it the store would get a window with no identifier.
        window.ID = opts.name;
        return store.UpdateCorvaneMaintenanceWindow(opts.ConfigProjectID(), window);
      });
  // The flags are added after DescribeCommand returns, but they bind the same shared opts the
  // lambda captured.
  AddWindowFlags(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::corvane::maintenancewindows
