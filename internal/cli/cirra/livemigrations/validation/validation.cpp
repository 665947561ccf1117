/*
 * Assembles the `validation` command group and attaches its create and describe subcommands, in
 * that order of registration.
 */
#include "internal/cli/cirra/livemigrations/validation/validation.h"

namespace tessocli::cirra::livemigrations::validation {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("validation");
  cmd->Short = "Manage a Live Migration validation job for your project.";
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations::validation
