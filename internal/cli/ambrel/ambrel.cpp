#include "internal/cli/ambrel/ambrel.h"

#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::ambrel {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("ambrel");
  cmd->Aliases = {"ab"};
  cmd->Short = "Tessera Ambrel operations.";
  cmd->Annotations["toc"] = "true";
  cmd->PersistentPreRunE = [](cmdline::Command&, const cmdline::ArgList&) -> Status {
    config::SetService(config::AmbrelService);
    return validate::Credentials();
  };
  return cmd;
}

}  // namespace tessocli::ambrel
