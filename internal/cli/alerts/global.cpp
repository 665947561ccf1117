/*
 * Builds the `global` group and its one `list` command, which lists a management server's global
 * alerts, filtered by --status and paged like the project list. Scope kNone means no project is
 * asked for, and the store refuses the cloud and the hosted management service as unsupported.
 */
#include "corvmgr/alerts_records.h"
#include "internal/cli/alerts/alerts.h"
#include "internal/cli/alerts/options.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts {

namespace {

// Only a self-hosted management server has global alerts; elsewhere the store
// refuses the call.
std::unique_ptr<cmdline::Command> GlobalListBuilder() {
  auto opts = std::make_shared<AlertListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "Retrieves all the global alerts for the specified Corvane project.",
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      kAlertListTemplate, [](store::GlobalAlertLister& store, AlertListOpts& opts) {
        return store.GlobalAlerts(opts.NewAlertsListOptions());
      });
  AddStatusFlag(*cmd, *opts);
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> GlobalBuilder() {
  auto cmd = cli::NewGroup("global", "Retrieves all the global alerts for the specified Corvane project.");
  cmd->AddCommand(GlobalListBuilder());
  return cmd;
}

}  // namespace tessocli::alerts
