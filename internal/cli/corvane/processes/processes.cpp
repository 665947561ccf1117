/*
 * Assembles the `processes` group, also named `process`, which holds the list leaf and the
 * describe leaf.
 */
#include "internal/cli/corvane/processes/processes.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::processes {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("processes", "Manage Tessera processes for your project.");
  cmd->Aliases = {"process"};
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::processes
