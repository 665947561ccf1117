/*
 * Assembles the owner group, whose only subcommand is create.
 */
#include "internal/cli/corvane/owner/owner.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::owner {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("owner", "Manage Corvane owners.");
  cmd->AddCommand(CreateBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::owner
