/*
 * Builds the `security` group, which holds only the subcommands made by customercerts::Builder and
 * ldap::Builder, and sets no run step of its own.
 */
#include "internal/cli/cirra/security/security.h"

#include "internal/cli/cirra/security/customercerts/customercerts.h"
#include "internal/cli/cirra/security/ldap/ldap.h"

namespace tessocli::cirra::security {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("security");
  cmd->Short = "Manage security configuration for your project.";
  cmd->AddCommand(customercerts::Builder());
  cmd->AddCommand(ldap::Builder());
  return cmd;
}

}  // namespace tessocli::cirra::security
