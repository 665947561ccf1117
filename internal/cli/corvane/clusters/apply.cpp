/*
 * Registers `apply` through DescriptionFileCommand with the file flag's help text and a callback
 * that returns Ok() whatever document and cluster name it receives.
 */
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/description_file.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> ApplyBuilder() {
  return DescriptionFileCommand({.use = "apply", .shortText = "Apply a new cluster configuration for your project."},
                                "Filename to use to change the automation config",
                                [](const corvmgr::AutomationConfig&, const std::string&) { return Ok(); });
}

}  // namespace tessocli::corvane::clusters
