/*
 * Builds the alert settings `delete` subcommand (alias `rm`) on the shared DeleteCommand builder,
 * which takes one alert configuration ID as its argument.
 */
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <alertConfigId>",
       .aliases = {"rm"},
       .shortText = "Deletes the specified alert configuration in a project.",
       .args = require::ExactArgs(1),
       .argName = "alertConfigId",
       .argDescription = "ID of the alert configuration you want to delete."},
      "Alert config '%s' deleted\n", "Alert config not deleted",
      [](store::AlertConfigurationDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry holds the positional ID. The first message is the success text, with the ID
        // in place of %s; the second is printed when the deletion does not go ahead.
        return store.DeleteAlertConfiguration(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::alerts::settings
