/*
 * Defines apiKeys list. It fetches the configured project's agent API keys and prints one
 * tab-separated row per key, ranging over the answer itself, an array.
 */
#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> APIKeysListBuilder() {
  return cli::DescribeCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List available Tessera Agent API Keys for your project."},
      "ID\tKEY\tDESCRIPTION\tCREATED AT{{range .}}\n{{.ID}}\t{{.Key}}\t{{.Desc}}\t{{.CreatedTime}}{{end}}\n",
      [](store::AgentAPIKeyLister& store, cli::DescribeCommandOpts& opts) {
        return store.AgentAPIKeys(opts.ConfigProjectID());
      });
}

}  // namespace tessocli::corvane::agents
