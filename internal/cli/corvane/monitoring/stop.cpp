/*
 * Builds `monitoring stop` (alias rm), a delete command that asks for confirmation unless --force
 * is given. It then calls the store's StopMonitoring with the project and the single host ID.
 */
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/monitoring/monitoring.h"
#include "internal/cli/require/require.h"
#include "internal/store/hosts.h"

namespace tessocli::corvane::monitoring {

std::unique_ptr<cmdline::Command> StopBuilder() {
  return cli::DeleteCommand(
      {.use = "stop <ID>",
       .aliases = {"rm"},
       .shortText = "Stops monitoring the Tessera process  specified",
       .args = require::ExactArgs(1)},
      "Stopped monitoring '%s'\n", "Monitoring did not stop",
      [](store::MonitoringStopper& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry holds the argument, and the success format's %s receives it, giving "Stopped
        // monitoring '2c0f1a'".
        return store.StopMonitoring(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::corvane::monitoring
