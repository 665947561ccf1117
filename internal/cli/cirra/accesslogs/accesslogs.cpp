/*
 * Builds the accessLogs command group with the list command as its one child.
 */
#include "internal/cli/cirra/accesslogs/accesslogs.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::accesslogs {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("accessLogs", "Manage the access logs of a cluster.");
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::accesslogs
