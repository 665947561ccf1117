/*
 * Assembles the `clusters` group. The nine commands built in this namespace are added first, then
 * five subgroups that each have their own builder. Each builder is called once per build, and each
 * resulting command is moved into the group.
 */
#include "internal/cli/cirra/clusters/clusters.h"

#include "internal/cli/cirra/clusters/availableregions/availableregions.h"
#include "internal/cli/cirra/clusters/connectionstrings/connectionstrings.h"
#include "internal/cli/cirra/clusters/indexes/indexes.h"
#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/cirra/search/search.h"
#include "internal/cli/new_command.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("clusters", "Manage clusters for your project.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(WatchBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(PauseBuilder());
  cmd->AddCommand(StartBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(LoadSampleDataBuilder());
  // The subgroups follow the direct commands in the order added here.
  cmd->AddCommand(indexes::Builder());
  cmd->AddCommand(search::Builder());
  cmd->AddCommand(onlinearchive::Builder());
  cmd->AddCommand(connectionstrings::Builder());
  // availableRegions is added like the others, but its own builder marks it hidden.
  cmd->AddCommand(availableregions::Builder());
  return cmd;
}

}  // namespace tessocli::cirra::clusters
