/*
 * Builds the admin branch of the command tree: an admin group holding one backups group, which
 * holds the blockstore, file-system, S3, oplog and sync store groups.
 */
#include "internal/cli/corvane/admin/admin.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::admin {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("admin", "Manage backup administration.");
  cmd->AddCommand(BackupBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> BackupBuilder() {
  auto cmd = cli::NewGroup("backups", "Manage backup administration.");
  cmd->AddCommand(blockstore::Builder());
  cmd->AddCommand(filesystem::Builder());
  cmd->AddCommand(s3::Builder());
  cmd->AddCommand(oplog::Builder());
  cmd->AddCommand(sync::Builder());
  return cmd;
}

}  // namespace tessocli::corvane::admin
