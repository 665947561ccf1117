#include "internal/cli/iam/iam.h"

#include "internal/cli/iam/globalaccesslists/globalaccesslists.h"
#include "internal/cli/iam/globalapikeys/globalapikeys.h"
#include "internal/cli/iam/organizations/organizations.h"
#include "internal/cli/iam/projects/projects.h"
#include "internal/cli/iam/teams/teams.h"
#include "internal/cli/iam/users/users.h"
#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::iam {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("iam");
  cmd->Short = "Organization and projects operations.";
  cmd->Long = "Identity and Access Management.";
  cmd->Annotations["toc"] = "true";
  cmd->PersistentPreRunE = [](cmdline::Command&, const cmdline::ArgList&) -> Status {
    if (config::Service().empty()) config::SetService(config::CloudService);
    return validate::Credentials();
  };
  cmd->AddCommand(projects::Builder());
  cmd->AddCommand(organizations::Builder());
  cmd->AddCommand(globalapikeys::Builder());
  cmd->AddCommand(globalaccesslists::Builder());
  cmd->AddCommand(users::Builder());
  cmd->AddCommand(teams::Builder());
  return cmd;
}

}  // namespace tessocli::iam
