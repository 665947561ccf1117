/*
 * Assembles the `softwareComponents` group of the corvane tree, holding the single `list`
 * subcommand that ListBuilder makes.
 */
#include "internal/cli/corvane/softwarecomponents/softwarecomponents.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::softwarecomponents {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup(
      "softwareComponents",
      "Manage earliest and latest versions of Tessera Agent, Tessera Tools, and Lensway in your environment.");
  cmd->AddCommand(ListBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::softwarecomponents
