/*
 * Defines apiKeys create. The required --desc is bound into the shared opts record that the call
 * reads later, and the key the server answers is printed through .Key.
 */
#include "corvmgr/agents_records.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/corvane/agents/agents.h"
#include "internal/cli/flag_names.h"
#include "internal/store/agents.h"

namespace tessocli::corvane::agents {

struct APIKeysCreateOpts : cli::DescribeCommandOpts {
  std::string desc;
};

std::unique_ptr<cmdline::Command> APIKeysCreateBuilder() {
  auto opts = std::make_shared<APIKeysCreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = "Create an Agent API Key for your project."},
      "API Key '{{.Key}}' created.\n", [](store::AgentAPIKeyCreator& store, APIKeysCreateOpts& opts) {
        // Desc is sent as given, even when empty, as the test with an empty --desc expects.
        return store.CreateAgentAPIKey(opts.ConfigProjectID(), corvmgr::AgentAPIKeysRequest{.Desc = opts.desc});
      });
  cmd->Flags().StringVar(&opts->desc, "desc", "", cli::usage::APIKeyDescription);
  (void)cmd->MarkFlagRequired("desc");
  return cmd;
}

}  // namespace tessocli::corvane::agents
