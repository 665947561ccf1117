/*
 * Assembles the `versionManifest` group, holding only the `update` subcommand that UpdateBuilder
 * makes.
 */
#include "internal/cli/corvane/versionmanifest/versionmanifest.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::versionmanifest {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("versionManifest", "Manage Corvane version manifest.");
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::versionmanifest
