/*
 * Assembles the liveMigrations group, aliased lm, around one link subgroup whose create, delete
 * and describe commands are added in that order. Each call runs every builder again.
 */
#include "internal/cli/corvane/livemigrations/livemigrations.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::livemigrations {

std::unique_ptr<cmdline::Command> Builder() {
  auto link = cli::NewGroup("link", "Manage the link-token for your organization.");
  link->AddCommand(LinkCreateBuilder());
  link->AddCommand(LinkDeleteBuilder());
  link->AddCommand(LinkDescribeBuilder());

  auto cmd = cli::NewGroup("liveMigrations", "Manage a Live Migration to Cirra for your organization.", {"lm"});
  cmd->AddCommand(std::move(link));
  return cmd;
}

}  // namespace tessocli::corvane::livemigrations
