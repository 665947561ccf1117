#include "internal/cli/config/describe.h"

#include "internal/cli/require/require.h"

namespace tessocli::cli::config {

Status describeOpts::Run() {
  if (!profile->Exists(name)) return Fail(Errorf("no profile with name '{}'", name));
  profile->SetName(name);
  // The described profile's own output setting applies when no flag is given.
  if (output.Output.empty()) output.Output = profile->Output();
  return output.Print(profile->Map());
}

std::unique_ptr<cmdline::Command> DescribeBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<describeOpts>();
  opts->profile = &profile;
  auto cmd = std::make_unique<cmdline::Command>("describe <name>");
  cmd->Aliases = {"get"};
  cmd->Short = "Return a specific profile.";
  cmd->Args = require::ExactArgs(1);
  cmd->PreRun = [opts](cmdline::Command& c, const cmdline::ArgList&) {
    (void)opts->output.InitOutput(c.OutOrStdout(), std::string(describeTemplate))();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList& args) {
    opts->name = args[0];
    return opts->Run();
  };
  opts->output.AddOutputOptFlags(*cmd);
  return cmd;
}

}  // namespace tessocli::cli::config
