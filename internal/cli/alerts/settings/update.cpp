/*
 * Builds the alert settings `update` subcommand on the shared ConfigCommand builder, taking the
 * configuration's ID as its one positional argument.
 */
#include "internal/cli/alerts/settings/config_command.h"
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

// The configuration built from this run's flags replaces the stored one whole.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  return ConfigCommand(
      {.use = "update <alertConfigId>",
       .shortText = "Updates one alert configuration in the specified project.",
       .args = require::ExactArgs(1),
       .argName = "alertConfigId",
       .argDescription = "ID of the alert configuration you want to update."},
      "Alert configuration '{{.ID}}' updated.\n",
      [](store::AlertConfigurationUpdater& store, ConfigCommandOpts& opts) {
        auto config = opts.NewAlertConfiguration(opts.ConfigProjectID());
        // opts.name holds the positional argument. Setting it as the ID after the configuration is
        // built is what names the stored configuration that the update replaces.
        config.ID = opts.name;
        return store.UpdateAlertConfiguration(config);
      });
}

}  // namespace tessocli::alerts::settings
