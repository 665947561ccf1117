/*
 * Assembles the `alerts` group from the settings subgroup and the describe, list, acknowledge,
 * unacknowledge and global commands, calling each builder afresh so each call yields a new tree.
 */
#include "internal/cli/alerts/alerts.h"

#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/new_command.h"

namespace tessocli::alerts {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("alerts", "Manage alerts for your project.");
  cmd->AddCommand(settings::Builder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(AcknowledgeBuilder());
  cmd->AddCommand(UnacknowledgeBuilder());
  cmd->AddCommand(GlobalBuilder());
  return cmd;
}

}  // namespace tessocli::alerts
