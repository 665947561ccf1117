/*
 * Assembles the `liveMigrations` group (alias lm): first the link and validation subgroups, then
 * the create, describe and cutover commands, each added in the order of these calls.
 */
#include "internal/cli/cirra/livemigrations/livemigrations.h"

#include "internal/cli/cirra/livemigrations/link/link.h"
#include "internal/cli/cirra/livemigrations/validation/validation.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::livemigrations {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("liveMigrations", "Manage a Live Migration to Cirra for your organization.", {"lm"});
  cmd->AddCommand(link::Builder());
  cmd->AddCommand(validation::Builder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CutoverBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations
