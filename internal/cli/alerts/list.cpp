/*
 * Builds the project alert `list` and defines what global.cpp shares with it: the --status flag
 * bound into AlertListOpts, and the request options built from that status and the paging of
 * NewListOptions. When paging is unset, no paging keys are sent.
 */
#include "internal/cli/alerts/alerts.h"
#include "internal/cli/alerts/options.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts {

tesseracirra::AlertsListOptions AlertListOpts::NewAlertsListOptions() const {
  return {.Status = status, .ListOptions = NewListOptions()};
}

void AddStatusFlag(cmdline::Command& cmd, AlertListOpts& opts) {
  cmd.Flags().StringVar(&opts.status, "status", "", "Alert's status.");
}

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<AlertListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "Retrieves all alerts for the specified project.",
       .args = require::NoArgs()},
      kAlertListTemplate, [](store::AlertLister& store, AlertListOpts& opts) {
        return store.Alerts(opts.ConfigProjectID(), opts.NewAlertsListOptions());
      });
  AddStatusFlag(*cmd, *opts);
  return cmd;
}

}  // namespace tessocli::alerts
