#include "internal/cli/config/list.h"

#include "internal/cli/flag_names.h"

namespace tessocli::cli::config {

Status listOpts::Run() { return output.Print(profile->List(), profile->Output()); }

std::unique_ptr<cmdline::Command> ListBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<listOpts>();
  opts->profile = &profile;
  auto cmd = std::make_unique<cmdline::Command>("list");
  cmd->Aliases = {"ls"};
  cmd->Short = "List available profiles.";
  cmd->PreRun = [opts](cmdline::Command& c, const cmdline::ArgList&) { opts->output.OutWriter = &c.OutOrStdout(); };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  cmd->Flags().StringVar(&opts->output.Output, flag::Output, flag::OutputShort, "", usage::FormatOut);
  return cmd;
}

}  // namespace tessocli::cli::config
