/*
 * Assembles the agents command tree. list and upgrade sit at the top, apiKeys holds list, create
 * and delete, and versions holds list. Each subgroup is filled before it is moved into the parent.
 */
#include "internal/cli/corvane/agents/agents.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::agents {

std::unique_ptr<cmdline::Command> Builder() {
  auto apiKeys = cli::NewGroup("apiKeys", "Agent API Keys operations.");
  apiKeys->AddCommand(APIKeysListBuilder());
  apiKeys->AddCommand(APIKeysCreateBuilder());
  apiKeys->AddCommand(APIKeysDeleteBuilder());

  auto versions = cli::NewGroup("versions", "Manage Tessera Agents versions.");
  versions->AddCommand(VersionsListBuilder());

  auto cmd = cli::NewGroup("agents", "Manage Tessera Agents.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(UpgradeBuilder());
  cmd->AddCommand(std::move(apiKeys));
  cmd->AddCommand(std::move(versions));
  return cmd;
}

}  // namespace tessocli::corvane::agents
