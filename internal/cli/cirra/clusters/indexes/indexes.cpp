/*
 * Builds the indexes command group, whose one subcommand is the rolling-index create command.
 */
#include "internal/cli/cirra/clusters/indexes/indexes.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::clusters::indexes {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("indexes", "Manage cluster rolling indexes for your project.");
  cmd->AddCommand(CreateBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::clusters::indexes
