#include "internal/cli/corvane/corvane.h"

#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::corvane {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("corvane");
  cmd->Aliases = {"cv"};
  cmd->Short = "Corvane operations.";
  cmd->Annotations["toc"] = "true";
  // The first owner is created before any API key exists. The path is made of
  // command names, so the `cv` alias is exempt too.
  cmd->PersistentPreRunE = [](cmdline::Command& c, const cmdline::ArgList&) -> Status {
    config::SetService(config::CorvaneService);
    if (c.CommandPath() == "tessocli corvane owner create") return Ok();
    return validate::Credentials();
  };
  return cmd;
}

}  // namespace tessocli::corvane
