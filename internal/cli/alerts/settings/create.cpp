/*
 * Builds the alert settings `create` subcommand on the shared ConfigCommand builder, which
 * supplies the flags, the store and the output template.
 */
#include "internal/cli/alerts/settings/config_command.h"
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return ConfigCommand(
      {.use = "create",
       .shortText = "Creates one alert configuration in the specified project.",
       .args = require::NoArgs()},
      "Alert configuration {{.ID}} created.\n",
      [](store::AlertConfigurationCreator& store, ConfigCommandOpts& opts) {
        // The configuration is built from this run's flags for the project given by --projectId or
        // the profile; the message's {{.ID}} comes from what the call returns.
        return store.CreateAlertConfiguration(opts.NewAlertConfiguration(opts.ConfigProjectID()));
      });
}

}  // namespace tessocli::alerts::settings
