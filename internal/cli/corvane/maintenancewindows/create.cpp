/*
 * Builds the command that creates a maintenance window in the configured project. AddWindowFlags
 * binds the window flags to the options, and start date, end date and alert type must be given.
 * The run step sends NewWindow() and prints the ID of the created window.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"
#include "internal/cli/corvane/maintenancewindows/window_flags.h"
#include "internal/store/maintenance_windows.h"

namespace tessocli::corvane::maintenancewindows {

// Extra positional arguments are accepted and ignored.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<WindowOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = "Create a maintenance window."},
      "Maintenance window '{{.ID}}' successfully created.\n",
      [](store::CorvaneMaintenanceWindowCreator& store, WindowOpts& opts) {
        return store.CreateCorvaneMaintenanceWindow(opts.ConfigProjectID(), opts.NewWindow());
      });
  AddWindowFlags(*cmd, *opts);
  // MarkFlagRequired's results are discarded, so a name that matched no flag would fail without
  // notice.
  for (const char* required : {"startDate", "endDate", "alertType"}) (void)cmd->MarkFlagRequired(required);
  return cmd;
}

}  // namespace tessocli::corvane::maintenancewindows
