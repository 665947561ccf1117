/*
 * Builds the connectionStrings command group, also reachable as "cs", whose one subcommand is the
 * connection-string describe command.
 */
#include "internal/cli/cirra/clusters/connectionstrings/connectionstrings.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::clusters::connectionstrings {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("connectionStrings", "Manage Tessera cluster connection string.", {"cs"});
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::clusters::connectionstrings
