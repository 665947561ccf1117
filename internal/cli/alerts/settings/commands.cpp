/*
 * Builds the alert-configuration commands create, update, list and delete for the configured
 * project. Create and update go through ConfigCommand, which hands one ConfigCommandOpts record
 * both to the command and to the ConfigOpts flag bindings, so the parsed flags reach the call.
 * List and delete use the shared list and delete shapes, and delete asks for confirmation unless
 * --force is given.
 */
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

namespace {

// Gives the call both the describe options, which supply the project and the argument, and the
// configuration flags.
struct ConfigCommandOpts : cli::DescribeCommandOpts, ConfigOpts {};

// create and update differ in their texts and in naming the configuration.
template <class Call>
std::unique_ptr<cmdline::Command> ConfigCommand(const cli::Texts& texts, std::string tmpl, Call call) {
  auto opts = std::make_shared<ConfigCommandOpts>();
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl), std::move(call));
  // The flags are bound after the command exists because they go into its flag set, each pointing
  // into the same record the call reads.
  opts->AddFlags(*cmd);
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return ConfigCommand(
      {.use = "create",
       .shortText = "Creates one alert configuration in the specified project.",
       .args = require::NoArgs()},
      "Alert configuration {{.ID}} created.\n",
      [](store::AlertConfigurationCreator& store, ConfigCommandOpts& opts) {
        return store.CreateAlertConfiguration(opts.NewAlertConfiguration(opts.ConfigProjectID()));
      });
}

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
        // The ID is set only here, so create sends none, while update sends it in the body as well
        // as in the path, as the PUT to alertConfigs/c1 with "id":"c1" shows.
        config.ID = opts.name;
        return store.UpdateAlertConfiguration(config);
      });
}

std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List alert configurations for your project.",
       .args = require::NoArgs()},
      "ID\tTYPE\tENABLED{{range .}}\n{{.ID}}\t{{.EventTypeName}}\t{{.Enabled}}{{end}}\n",
      [](store::AlertConfigurationLister& store, cli::ListCommandOpts& opts) {
        return store.AlertConfigurations(opts.ConfigProjectID(), opts.NewListOptions());
      });
}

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
        // Entry holds the named configuration, which the success text puts in place of %s.
        return store.DeleteAlertConfiguration(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::alerts::settings
