#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/cli/require/require.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> ListBuilder() {
  // The types the server knows, as written: any other value, lower case
  // included, is refused before anything is sent.
  const std::vector<std::string> types = {"AUTOMATION", "MONITORING", "BACKUP"};
  auto cmd = cli::DescribeCommand(
      {.use = "list <" + types[0] + "|" + types[1] + "|" + types[2] + ">",
       .aliases = {"ls"},
       .shortText = "List available Tessera Agents for your project.",
       .args = require::ExactValidArgs(1)},
      "HOSTNAME\tTYPE\tSTATE{{range .Results}}\n{{.Hostname}}\t{{.TypeName}}\t{{.StateName}}{{end}}\n",
      [](store::AgentLister& store, cli::DescribeCommandOpts& opts) {
        return store.Agents(opts.ConfigProjectID(), opts.name);
      });
  cmd->ValidArgs = types;
  return cmd;
}

}  // namespace tessocli::corvane::agents
