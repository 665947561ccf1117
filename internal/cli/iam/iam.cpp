#include "internal/cli/iam/iam.h"

namespace tessocli::iam {

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = std::make_unique<cmdline::Command>("iam");
  cmd->Short = "Organization and projects operations.";
  cmd->Long = "Identity and Access Management.";
  cmd->Annotations["toc"] = "true";
  return cmd;
}

}  // namespace tessocli::iam
