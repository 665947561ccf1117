#include "internal/cli/corvane/dbusers/dbusers.h"

namespace tessocli::corvane::dbusers {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("dbusers");
  // Fixed aliases: the usual singular would not give the long forms.
  cmd->Aliases = {"dbuser", "databaseUsers", "databaseUser"};
  cmd->Short = "Manage database users for your project.";
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::dbusers
