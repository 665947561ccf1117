#include "internal/cli/ambrel/ambrel.h"

#include "internal/cli/corvane/groups.h"
#include "internal/config/profile.h"

namespace tessocli::ambrel {

std::unique_ptr<cmdline::Command> Builder() {
  return corvane::BuildManagerRoot({.use = "ambrel",
                                    .alias = "ab",
                                    .short_text = "Tessera Ambrel operations.",
                                    .service = config::AmbrelService,
                                    .tree = corvane::Tree::kAmbrel,
                                    .keyless_path = ""});
}

}  // namespace tessocli::ambrel
