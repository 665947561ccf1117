/*
 * Builds the alert settings `list` subcommand (alias `ls`), which prints a tab-separated table of
 * the project's alert configurations.
 */
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List alert configurations for your project.",
       .args = require::NoArgs()},
      "ID\tTYPE\tENABLED{{range .}}\n{{.ID}}\t{{.EventTypeName}}\t{{.Enabled}}{{end}}\n",
      [](store::AlertConfigurationLister& store, cli::ListCommandOpts& opts) {
        // NewListOptions carries the paging flags. The template writes the header, then one row
        // per configuration with its ID, event type and enabled state.
        return store.AlertConfigurations(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

}  // namespace tessocli::alerts::settings
