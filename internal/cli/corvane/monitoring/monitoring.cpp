/*
 * Assembles the monitoring group. Enable and disable go through HostEditCommand, which edits a
 * host's monitoring agent entry in the project's automation configuration using atmcfg's
 * EnableMonitoring or DisableMonitoring. Stop is built separately and deletes the host's
 * monitoring.
 */
#include "internal/cli/corvane/monitoring/monitoring.h"

#include "atmcfg/atmcfg.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::monitoring {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("monitoring", "Manage monitoring for your project.");
  cmd->AddCommand(EnableBuilder());
  cmd->AddCommand(DisableBuilder());
  cmd->AddCommand(StopBuilder());
  return cmd;
}

// Per the tests, enable appends an entry for the host name exactly as typed, and it fails without
// writing when the host already has one.
std::unique_ptr<cmdline::Command> EnableBuilder() {
  return cli::HostEditCommand(
      {.use = "enable <hostname>",
       .shortText = "Enable monitoring for a given hostname",
       .args = require::ExactArgs(1)},
      atmcfg::EnableMonitoring);
}

// Per the tests, disable removes only the first entry matching the host and fails without writing
// when none matches.
std::unique_ptr<cmdline::Command> DisableBuilder() {
  return cli::HostEditCommand(
      {.use = "disable <hostname>",
       .shortText = "Disable monitoring for a given hostname",
       .args = require::ExactArgs(1)},
      atmcfg::DisableMonitoring);
}

}  // namespace tessocli::corvane::monitoring
