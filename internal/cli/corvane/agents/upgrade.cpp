#include "corvmgr/automation_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/cli/require/require.h"
#include "internal/store/automation.h"

namespace tessocli::corvane::agents {

// The text is printed only once the server accepted the request; -o json
// prints the versions it answered.
std::unique_ptr<cmdline::Command> UpgradeBuilder() {
  return cli::DescribeCommand(
      {.use = "upgrade", .shortText = "Upgrade Tessera Agents to the latest available version.",
       .args = require::NoArgs()},
      "Updating agent versions to the latest available.\n",
      [](store::AgentUpgrader& store, cli::DescribeCommandOpts& opts) {
        return store.UpgradeAgent(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::agents
