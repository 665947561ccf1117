#include "internal/cli/config/list.h"

namespace tessocli::cli::config {

// The profile given to the builder supplies the output setting, as the
// process-wide one does for every other command.
Status listOpts::Run() {
  if (output.Output.empty()) output.Output = profile->Output();
  return output.Print(profile->List());
}

std::unique_ptr<cmdline::Command> ListBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<listOpts>();
  opts->profile = &profile;
  auto cmd = std::make_unique<cmdline::Command>("list");
  cmd->Aliases = {"ls"};
  cmd->Short = "List available profiles.";
  cmd->PreRun = [opts](cmdline::Command& c, const cmdline::ArgList&) {
    (void)opts->output.InitOutput(c.OutOrStdout(), std::string(listTemplate))();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  opts->output.AddOutputOptFlags(*cmd);
  return cmd;
}

}  // namespace tessocli::cli::config
