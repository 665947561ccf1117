/*
 * Builds the `serverless` group, alias sl, holding the list, describe, delete, create and watch
 * commands; the WatchBuilder called here is the overload that makes its own fresh record.
 */
#include "internal/cli/cirra/serverless/serverless.h"

namespace tessocli::cirra::serverless {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("serverless");
  cmd->Aliases = {"sl"};
  cmd->Short = "Manage serverless instances for your project.";
  cmd->Long = "The serverless command provides access to your serverless instance configurations. You can create, "
              "edit, and delete serverless instances.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(WatchBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::serverless
