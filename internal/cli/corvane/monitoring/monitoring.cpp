#include "internal/cli/corvane/monitoring/monitoring.h"

#include "atmcfg/atmcfg.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/new_command.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::monitoring {

namespace {

// The host name, used exactly as typed.
struct HostOpts : cli::GlobalOpts {
  std::string name;
};

using HostEdit = Status (*)(corvmgr::AutomationConfig&, std::string_view);

std::unique_ptr<cmdline::Command> HostCommand(const std::string& verb, const std::string& shortText, HostEdit edit) {
  return cli::AutomationPatchCommand(
      std::make_shared<HostOpts>(),
      {.use = verb + " <hostname>", .shortText = shortText, .args = require::ExactArgs(1)},
      [edit](HostOpts& opts, corvmgr::AutomationConfig& config) { return edit(config, opts.name); });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("monitoring", "Manage monitoring for your project.");
  cmd->AddCommand(EnableBuilder());
  cmd->AddCommand(DisableBuilder());
  cmd->AddCommand(StopBuilder());
  return cmd;
}

std::unique_ptr<cmdline::Command> EnableBuilder() {
  return HostCommand("enable", "Enable monitoring for a given hostname", atmcfg::EnableMonitoring);
}

std::unique_ptr<cmdline::Command> DisableBuilder() {
  return HostCommand("disable", "Disable monitoring for a given hostname", atmcfg::DisableMonitoring);
}

}  // namespace tessocli::corvane::monitoring
