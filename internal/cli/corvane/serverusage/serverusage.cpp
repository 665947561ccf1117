/*
 * Assembles the `serverUsage` group from its four subcommands: the project and organization
 * branches, the daily snapshot capture and the report download.
 */
#include "internal/cli/corvane/serverusage/serverusage.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::serverusage {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("serverUsage", "Manage your server usage.");
  cmd->AddCommand(ProjectsBuilder());
  cmd->AddCommand(OrganizationsBuilder());
  cmd->AddCommand(CaptureBuilder());
  cmd->AddCommand(DownloadBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::serverusage
