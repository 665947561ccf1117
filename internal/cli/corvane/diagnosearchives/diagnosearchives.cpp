/*
 * Builds the diagnoseArchives group, whose only subcommand is download, created by
 * DownloadBuilder.
 */
#include "internal/cli/corvane/diagnosearchives/diagnosearchives.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::diagnosearchives {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("diagnoseArchives", "Manage diagnose archives.");
  cmd->AddCommand(DownloadBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::diagnosearchives
