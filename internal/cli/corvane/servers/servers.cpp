/*
 * Assembles the `servers` group, whose only leaf is `list`.
 */
#include "internal/cli/corvane/servers/servers.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::servers {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("servers", "Manage automated servers for your project.");
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::servers
