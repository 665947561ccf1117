/*
 * Builds the featurePolicies group and adds list, then update, each created by its own builder.
 */
#include "internal/cli/corvane/featurepolicies/featurepolicies.h"

#include "internal/cli/new_command.h"

namespace tessocli::corvane::featurepolicies {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("featurePolicies", "Manage feature control policies.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(UpdateBuilder());
  return cmd;
}

}  // namespace tessocli::corvane::featurepolicies
