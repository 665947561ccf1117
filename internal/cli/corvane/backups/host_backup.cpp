// enable and disable: backup on or off for one host, through the project's
// automation configuration document.
#include <iostream>

#include "atmcfg/atmcfg.h"
#include "corvmgr/automation_records.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/deployment_status.h"
#include "internal/cli/require/require.h"
#include "internal/config/profile.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::backups {

namespace {

// Global options supply ConfigProjectID; name is the host that the edit is applied to.
struct HostBackupOpts : cli::GlobalOpts {
  std::string name;  // the host
};

using HostEdit = Status (*)(corvmgr::AutomationConfig&, std::string_view);

// Reads the document, edits it, writes it back whole and points at the
// deployment page; a failed edit writes nothing.
std::unique_ptr<cmdline::Command> HostBackupCommand(const cli::Texts& texts, HostEdit edit) {
  // Captured by the run lambda, so the options outlive this function and are shared with the
  // assembled command.
  auto opts = std::make_shared<HostBackupOpts>();
  // The pre-run step accepts everything; the argument count is enforced through texts.args.
  return cli::builder::Assemble<store::AutomationPatcher>(
      opts, texts, [](cmdline::Command&, const cmdline::ArgList&) { return Ok(); },
      [opts, edit](store::AutomationPatcher& store) -> Status {
        // Read once so that the get and the update address the same project.
        const std::string project = opts->ConfigProjectID();
        auto config = store.GetAutomationConfig(project);
        if (!config) return Fail(config.error());
        // The edit changes the fetched copy in place, and its own status is returned unchanged so
        // its message reaches the user.
        if (auto edited = edit(*config, opts->name); !edited) return edited;
        // The whole document is sent back, including parts the edit left alone, so it must be the
        // copy just read.
        if (auto written = store.UpdateAutomationConfig(project, *config); !written) return written;
        // Printed only after a successful write; the flush pushes it out before the command
        // returns.
        std::cout << cli::DeploymentStatus(config::CorvaneURL(), project) << std::flush;
        return Ok();
      });
}

}  // namespace

// Follows the same flow as DisableBuilder; only the texts and the edit function differ.
std::unique_ptr<cmdline::Command> EnableBuilder() {
  return HostBackupCommand({.use = "enable <hostname>",
                            .shortText = "Enable backup for a given hostname",
                            .args = require::ExactArgs(1),
                            .argName = "hostname",
                            .argDescription = "Name of the host."},
                           atmcfg::EnableBackup);
}

std::unique_ptr<cmdline::Command> DisableBuilder() {
  return HostBackupCommand({.use = "disable <hostname>",
                            .shortText = "Disable backup for a given hostname",
                            .args = require::ExactArgs(1),
                            .argName = "hostname",
                            .argDescription = "Name of the host."},
                           atmcfg::DisableBackup);
}

}  // namespace tessocli::corvane::backups
