/*
 * Builds the `indexes` group, whose one subcommand creates a rolling index.
 */
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/new_command.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> IndexesBuilder() {
  auto cmd = cli::NewGroup("indexes", "Manage cluster rolling indexes for your project.");
  cmd->AddCommand(IndexesCreateBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::clusters
