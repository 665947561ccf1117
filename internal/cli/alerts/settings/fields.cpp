/*
 * Builds the alert settings `fields` group, whose one subcommand, `type` (alias `types`), prints
 * the matcher field names the service returns.
 */
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"
#include "internal/store/alerts.h"

namespace tessocli::alerts::settings {

// The field names that alert matchers accept; no project takes part.
std::unique_ptr<cmdline::Command> FieldsBuilder() {
  auto cmd = cli::NewGroup("fields", "Manage alert configuration fields for your project.");
  // The template ranges over the returned list and prints one name per line. The run step never
  // reads its options, so the lambda leaves them unnamed.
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
