#include "internal/cli/ambrel/ambrel.h"

namespace tessocli::ambrel {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("ambrel");
  cmd->Aliases = {"ab"};
  cmd->Short = "Tessera Ambrel operations.";
  cmd->Annotations["toc"] = "true";
  return cmd;
}

}  // namespace tessocli::ambrel
