#include "internal/cli/cirra/maintenance/maintenance.h"
#include "internal/cli/command_builders.h"
#include "internal/store/maintenance.h"

namespace tessocli::cirra::maintenance {

// The window is asked about like an entry to delete, but the answer only
// decides whether the run clears it; a "no" prints nothing.
struct ClearOpts : cli::GlobalOpts, cli::OutputOpts, cli::DeleteOpts {};

std::unique_ptr<cmdline::Command> ClearBuilder() {
  auto opts = std::make_shared<ClearOpts>();
  opts->Entry = "maintenance window";
  auto cmd = cli::StoreCommand(
      opts, {.use = "clear", .aliases = {"rm", "delete"}, .shortText = "Clear the maintenance window."},
      {cli::CheckScope, cli::Store, cli::Output("Maintenance window removed.\n"), cli::Confirm},
      [](store::MaintenanceWindowClearer& store, ClearOpts& opts) -> Status {
        if (!opts.Confirm) return Ok();
        if (auto cleared = store.ClearMaintenanceWindow(opts.ConfigProjectID()); !cleared) return cleared;
        return opts.PrintNothing();
      });
  cli::AddOutputFlag(*cmd, *opts);
  cli::AddForceFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::cirra::maintenance
