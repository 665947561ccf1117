/*
 * Assembles the alert `settings` group (alias `config`) from the create, list, delete, fields and
 * update builders, registered in that order.
 */
#include "internal/cli/alerts/settings/settings.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("settings");
  cmd->Aliases = {"config"};
  cmd->Short = "Manage alerts configuration for your project.";
  cmd->Long = "The settings command provides access to your alerts configurations. You can create, edit, and delete "
              "alert configurations.";
  // Each subcommand is handed over as a unique_ptr, so the group takes ownership of it.
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(FieldsBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::alerts::settings
