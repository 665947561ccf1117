#include "internal/cli/config/describe.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"

namespace tessocli::cli::config {

Status describeOpts::Run() {
  if (!profile->Exists(name)) return Fail(Errorf("no profile with name '{}'", name));
  profile->SetName(name);
  // The described profile's own output setting applies when no flag is given.
  if (Output.empty()) Output = profile->Output();
  return Print(profile->Map());
}

std::unique_ptr<cmdline::Command> DescribeBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<describeOpts>();
  opts->profile = &profile;
  return cli::ProfileCommand(
      opts,
      {.use = "describe <name>",
       .aliases = {"get"},
       .shortText = "Return a specific profile.",
       .args = require::ExactArgs(1)},
      std::string(describeTemplate), [](describeOpts& opts) { return opts.Run(); });
}

}  // namespace tessocli::cli::config
