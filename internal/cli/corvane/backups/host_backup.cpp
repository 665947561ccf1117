// enable and disable: backup on or off for one host, through the project's
// automation configuration document.
#include "atmcfg/atmcfg.h"
#include "internal/cli/automation_patch.h"
#include "internal/cli/corvane/backups/backups.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::backups {

std::unique_ptr<cmdline::Command> EnableBuilder() {
  return cli::HostEditCommand({.use = "enable <hostname>",
                               .shortText = "Enable backup for a given hostname",
                               .args = require::ExactArgs(1),
                               .argName = "hostname",
                               .argDescription = "Name of the host."},
                              atmcfg::EnableBackup);
}

std::unique_ptr<cmdline::Command> DisableBuilder() {
  return cli::HostEditCommand({.use = "disable <hostname>",
                               .shortText = "Disable backup for a given hostname",
                               .args = require::ExactArgs(1),
                               .argName = "hostname",
                               .argDescription = "Name of the host."},
                              atmcfg::DisableBackup);
}

}  // namespace tessocli::corvane::backups
