#include "internal/cli/alerts/settings/settings.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("settings");
  cmd->Aliases = {"config"};
  cmd->Short = "Manage alerts configuration for your project.";
  cmd->Long = "The settings command provides access to your alerts configurations. You can create, edit, and delete "
              "alert configurations.";
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(FieldsBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> FieldsBuilder() {
  auto cmd = cli::NewGroup("fields", "Manage alert configuration fields for your project.");
  cmd->AddCommand(cli::DescribeCommand(
      {.use = "type",
       .aliases = {"types"},
       .shortText = "List alert configurations available field types.",
       .args = require::NoArgs(),
       .scope = cli::Scope::kNone},
      "{{range .}}{{.}}\n{{end}}",
      [](store::MatcherFieldsLister& store, cli::DescribeCommandOpts&) { return store.MatcherFields(); }));
  return cmd;
}

}  // namespace tessocli::alerts::settings
