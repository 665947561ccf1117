/*
 * Assembles the backups group from the snapshots group and a restores group; RestoresBuilder fills
 * the restores group with its list and start commands.
 */
#include "internal/cli/cirra/backup/backup.h"

#include "internal/cli/cirra/backup/snapshots/snapshots.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::backup {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("backups", "Manage cloud backups for your project.");
  cmd->AddCommand(snapshots::Builder());
  cmd->AddCommand(RestoresBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> RestoresBuilder() {
  auto cmd = cli::NewGroup("restores", "Manage cloud backup restore jobs for your project.");
  cmd->AddCommand(RestoresListBuilder());
  cmd->AddCommand(RestoresStartBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::backup
