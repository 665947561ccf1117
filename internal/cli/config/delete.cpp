#include "internal/cli/config/delete.h"

#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"

namespace tessocli::cli::config {

Status DeleteOpts::Prompt() {
  if (!profile->Exists(deleteOpts->Entry)) {
    return Fail(Errorf("profile {} does not exist", deleteOpts->Entry));
  }
  return deleteOpts->Prompt();
}

Status DeleteOpts::Run() {
  return deleteOpts->Delete([this](const std::string& name) {
    profile->SetName(name);
    return profile->Delete();
  });
}

std::unique_ptr<cmdline::Command> DeleteBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<DeleteOpts>();
  opts->profile = &profile;
  opts->deleteOpts = std::make_shared<cli::DeleteOpts>(
      cli::DeleteOpts::NewDeleteOpts("Profile '%s' deleted\n", "Profile not deleted"));
  auto cmd = std::make_unique<cmdline::Command>("delete <name>");
  cmd->Aliases = {"rm"};
  cmd->Short = "Delete a profile.";
  cmd->Args = require::ExactArgs(1);
  cmd->PreRunE = [opts](cmdline::Command& c, const cmdline::ArgList& args) {
    opts->deleteOpts->Entry = args[0];
    opts->deleteOpts->SetStreams(c.InOrStdin(), c.OutOrStdout());
    return opts->Prompt();
  };
  cmd->RunE = [opts](cmdline::Command&, const cmdline::ArgList&) { return opts->Run(); };
  cmd->Flags().BoolVar(&opts->deleteOpts->Confirm, flag::Force, false, usage::Force);
  return cmd;
}

}  // namespace tessocli::cli::config
