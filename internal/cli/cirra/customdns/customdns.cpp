/*
 * Builds the customDns command group, whose only child is an aws group holding enable, disable and
 * describe, so each is reached as customDns aws <command>.
 */
#include "internal/cli/cirra/customdns/customdns.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::customdns {

std::unique_ptr<cmdline::Command> Builder() {
  auto aws = cli::NewGroup("aws", "Manage DNS configuration of an Cirra project’s cluster deployed to AWS.");
  aws->AddCommand(EnableBuilder());
  aws->AddCommand(DisableBuilder());
  aws->AddCommand(DescribeBuilder());
  auto cmd = cli::NewGroup("customDns", "Manage DNS configuration of Cirra project’s clusters deployed to AWS.");
  cmd->AddCommand(std::move(aws));
  return cmd;
}

}  // namespace tessocli::cirra::customdns
