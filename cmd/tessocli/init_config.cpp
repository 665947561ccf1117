#include "cmd/tessocli/execute.h"

#include <fmt/core.h>

#include "internal/config/active_profile.h"
#include "internal/config/logger.h"
#include "internal/config/profile.h"

namespace tessocli {

// Runs once per run, after the flags are parsed and only for a command that
// runs (never for help, the version text or a group's help).
void initConfig() {
  if (auto loaded = config::InitProfile(config::Default(), ProfileName()); !loaded) {
    config::LogFatal(fmt::format("Error loading config: {}", loaded.error()));
  }
}

}  // namespace tessocli
