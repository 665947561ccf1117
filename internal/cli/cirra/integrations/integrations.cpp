/*
 * Assembles the integrations group from its create, list, delete and describe subcommands, added
 * in that order.
 */
#include "internal/cli/cirra/integrations/integrations.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::integrations {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("integrations", "Third party integration operations");
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(DescribeBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::integrations
