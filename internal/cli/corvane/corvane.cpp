/*
 * Builds the `corvane` root command (alias `cv`) from the shared manager root builder, tied to the
 * Corvane service and command tree, with the owner creation path given as the path that needs no
 * key.
 */
#include "internal/cli/corvane/corvane.h"

#include "internal/cli/corvane/groups.h"
#include "internal/config/profile.h"

namespace tessocli::corvane {

std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words) {
  // The first owner is created before any API key exists.
  return BuildManagerRoot({.use = "corvane",
                           .alias = "cv",
                           .short_text = "Corvane operations.",
                           .service = config::CorvaneService,
                           .tree = Tree::kCorvane,
                           .keyless_path = "tessocli corvane owner create"},
                          words);
}

}  // namespace tessocli::corvane
