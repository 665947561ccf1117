#include "internal/cli/config/list.h"

#include "internal/cli/command_builders.h"

namespace tessocli::cli::config {

// The profile given to the builder supplies the output setting, as the
// process-wide one does for every other command.
Status listOpts::Run() {
  if (Output.empty()) Output = profile->Output();
  return Print(profile->List());
}

std::unique_ptr<cmdline::Command> ListBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<listOpts>();
  opts->profile = &profile;
  return cli::ProfileCommand(
      opts, {.use = "list", .aliases = {"ls"}, .shortText = "List available profiles."},
      std::string(listTemplate), [](listOpts& opts) { return opts.Run(); });
}

}  // namespace tessocli::cli::config
