/*
 * Assembles the `link` command group and attaches the link-token create and delete subcommands, in
 * that order.
 */
#include "internal/cli/cirra/livemigrations/link/link.h"

namespace tessocli::cirra::livemigrations::link {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("link");
  cmd->Short = "Manage the link-token for your organization.";
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations::link
