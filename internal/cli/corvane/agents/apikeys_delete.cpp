/*
 * Defines apiKeys delete. Its single ID argument is deleted from the configured project after
 * confirmation, or at once with --force.
 */
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/cli/require/require.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> APIKeysDeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>",
       .aliases = {"rm"},
       .shortText = "Delete an Agent API Key for your project.",
       .args = require::ExactArgs(1)},
      "API Key '%s' deleted\n", "API Key not deleted",
      [](store::AgentAPIKeyDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is that ID, which also fills the %s of the success text.
        return store.DeleteAgentAPIKey(opts.ConfigProjectID(), opts.Entry);
      });
}

}  // namespace tessocli::corvane::agents
