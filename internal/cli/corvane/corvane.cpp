#include "internal/cli/corvane/corvane.h"

namespace tessocli::corvane {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("corvane");
  cmd->Aliases = {"cv"};
  cmd->Short = "Corvane operations.";
  cmd->Annotations["toc"] = "true";
  return cmd;
}

}  // namespace tessocli::corvane
