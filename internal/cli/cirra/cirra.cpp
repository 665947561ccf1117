#include "internal/cli/cirra/cirra.h"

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
  return cmd;
}

}  // namespace tessocli::cirra
