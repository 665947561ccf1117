/*
 * Builds the `ambrel` group (alias `ab`) by handing its name, short text, service and command tree
 * to corvane::BuildManagerRoot.
 */
#include "internal/cli/ambrel/ambrel.h"

#include "internal/cli/corvane/groups.h"
#include "internal/config/profile.h"

namespace tessocli::ambrel {

// words is passed through to BuildManagerRoot unchanged; the subcommands it yields depend on that
// call.
std::unique_ptr<cmdline::Command> Builder(std::span<const std::string> words) {
  return corvane::BuildManagerRoot({.use = "ambrel",
                                    .alias = "ab",
                                    .short_text = "Tessera Ambrel operations.",
                                    .service = config::AmbrelService,
                                    .tree = corvane::Tree::kAmbrel,
                                    .keyless_path = ""},
                                   words);
}

}  // namespace tessocli::ambrel
