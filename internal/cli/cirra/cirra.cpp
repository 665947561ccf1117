#include "internal/cli/cirra/cirra.h"

#include "internal/cli/cirra/accesslists/accesslists.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/customdbroles/customdbroles.h"
#include "internal/cli/cirra/dbusers/dbusers.h"
#include "internal/cli/cirra/livemigrations/livemigrations.h"
#include "internal/cli/cirra/logs/logs.h"
#include "internal/cli/cirra/processes/processes.h"
#include "internal/cli/cirra/security/security.h"
#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::cirra {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("cirra");
  cmd->Short = "Cirra operations.";
  cmd->Annotations["toc"] = "true";
  // A profile's "cloudgov" stays; only an empty service becomes "cloud".
  cmd->PersistentPreRunE = [](cmdline::Command& c, const cmdline::ArgList&) -> Status {
    if (config::Service().empty()) config::SetService(config::CloudService);
    if (c.Name() == "quickstart") return Ok();
    return validate::Credentials();
  };
  // In help order; the groups of later areas join at their places.
  cmd->AddCommand(clusters::Builder());
  cmd->AddCommand(dbusers::Builder());
  cmd->AddCommand(customdbroles::Builder());
  cmd->AddCommand(accesslists::Builder());
  cmd->AddCommand(logs::Builder());
  cmd->AddCommand(processes::Builder());
  cmd->AddCommand(livemigrations::Builder());
  cmd->AddCommand(security::Builder());
  return cmd;
}

}  // namespace tessocli::cirra
