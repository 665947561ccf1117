/*
 * Assembles the maintenanceWindows command group from its five subcommand builders, and defines
 * the window flag set. The --startDate, --endDate, --alertType and --desc flags fill a WindowOpts,
 * whose NewWindow copies them into the record the store sends.
 */
#include "internal/cli/corvane/maintenancewindows/maintenancewindows.h"

#include "internal/cli/corvane/maintenancewindows/window_flags.h"
#include "internal/cli/new_command.h"

namespace tessocli::corvane::maintenancewindows {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("maintenanceWindows", "Manage Corvane/Ambrel maintenance windows.");
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

// Each flag writes straight into a field of opts, so opts must live as long as cmd. Update passes
// the same shared WindowOpts its request lambda reads.
void AddWindowFlags(cmdline::Command& cmd, WindowOpts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.startDate, "startDate", "",
                  "Timestamp in ISO 8601 date and time format in UTC when the maintenance window starts.");
  flags.StringVar(&opts.endDate, "endDate", "",
                  "Timestamp in ISO 8601 date and time format in UTC when the maintenance window ends.");
  // All four defaults are empty, and nothing checks the dates or alert names here, so whatever is
  // typed is passed on unchanged.
  flags.StringSliceVar(&opts.alertType, "alertType", {},
                       "Alert types to silence during maintenance window. For example: HOST, REPLICA_SET, CLUSTER, "
                       "AGENT, BACKUP.");
  flags.StringVar(&opts.description, "desc", "", "Description of the maintenance window.");
}

}  // namespace tessocli::corvane::maintenancewindows
