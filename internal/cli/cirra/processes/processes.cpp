/*
 * Builds the `processes` command group, whose one subcommand is `list`.
 */
#include "internal/cli/cirra/processes/processes.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::processes {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("processes", "Manage Tessera processes for your project.");
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::processes
