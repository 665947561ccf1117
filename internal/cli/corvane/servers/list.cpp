/*
 * Builds the `list` leaf, also named `ls`, of the servers group. It takes no arguments, fetches
 * the project's AUTOMATION agents in one call, and prints one hostname and state row per result.
 */
#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/servers/servers.h"
#include "internal/cli/require/require.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::servers {

std::unique_ptr<cmdline::Command> ListBuilder() {
  // One page, chosen by the server: the command has no paging flags.
  return cli::DescribeCommand(
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List all available servers running an automation agent for your project.",
       .args = require::NoArgs()},
      "HOSTNAME\tSTATE{{range .Results}}\n{{.Hostname}}\t{{.StateName}}{{end}}\n",
      [](store::AgentLister& store, cli::DescribeCommandOpts& opts) {
        // Because this is built as a describe command, there is no --limit or --page flag. Passing
        // one fails as an unknown flag.
        return store.Agents(opts.ConfigProjectID(), "AUTOMATION");
      });
}

}  // namespace tessocli::corvane::servers
