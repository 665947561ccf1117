/*
 * Assembles the tree `cloudProviders` → `accessRoles` → `aws` (create, authorize, deauthorize) and
 * `list`.
 */
#include "internal/cli/cirra/cloudproviders/cloudproviders.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::cloudproviders {

std::unique_ptr<cmdline::Command> Builder() {
  auto aws = std::make_unique<cmdline::Command>("aws");
  aws->Short = "Manage AWS IAM role access in Cirra.";
  aws->AddCommand(CreateBuilder());
  aws->AddCommand(AuthorizeBuilder());
  aws->AddCommand(DeauthorizeBuilder());
  // accessRoles reuses the aws group's short text.
  auto roles = cli::NewGroup("accessRoles", "Manage AWS IAM role access in Cirra.");
  roles->AddCommand(std::move(aws));
  roles->AddCommand(ListBuilder());
  // This outermost group is the one the cirra table adds.
  auto cmd = cli::NewGroup("cloudProviders", "Manage unified IAM role access in Cirra.");
  cmd->AddCommand(std::move(roles));
  return cmd;
}

}  // namespace tessocli::cirra::cloudproviders
