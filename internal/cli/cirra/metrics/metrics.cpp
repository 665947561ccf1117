/*
 * Assembles the cirra `metrics` tree. The processes series command sits beside two groups, disks
 * and databases, and each group holds a list and a describe command.
 */
#include "internal/cli/cirra/metrics/metrics.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::metrics {

namespace {

// Takes ownership of both built commands and adds list before describe.
std::unique_ptr<cmdline::Command> MemberGroup(const std::string& name, const std::string& shortText,
                                              std::unique_ptr<cmdline::Command> list,
                                              std::unique_ptr<cmdline::Command> describe) {
  auto cmd = cli::NewGroup(name, shortText);
  cmd->AddCommand(std::move(list));
  cmd->AddCommand(std::move(describe));
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // The group also answers to "measurements" and "measurement".
  auto cmd = cli::NewGroup("metrics", "Get measurements on the state of the Tessera process.",
                           {"measurements", "measurement"});
  cmd->AddCommand(ProcessesBuilder());
  cmd->AddCommand(MemberGroup("disks", "List available disks or disks measurements for a given host.",
                              DisksListBuilder(), DisksDescribeBuilder()));
  cmd->AddCommand(MemberGroup("databases", "List available databases or databases measurements for a given host.",
                              DatabasesListBuilder(), DatabasesDescribeBuilder()));
  return cmd;
}

}  // namespace tessocli::cirra::metrics
