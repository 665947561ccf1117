#include "internal/cli/cirra/cirra.h"

namespace tessocli::cirra {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("cirra");
  cmd->Short = "Cirra operations.";
  cmd->Annotations["toc"] = "true";
  return cmd;
}

}  // namespace tessocli::cirra
