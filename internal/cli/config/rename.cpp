#include "internal/cli/config/rename.h"

#include <ostream>

#include <fmt/core.h>

#include "internal/cli/require/require.h"
#include "internal/prompt/prompt.h"
#include "internal/utf8/case.h"

namespace tessocli::cli::config {

Status RenameOpts::Run(std::istream& in, std::ostream& out) {
  if (auto checked = tessocli::config::CheckProfileName(newName); !checked) return checked;
  if (!profile->Exists(oldName)) return Fail(Errorf("profile {} does not exist", oldName));
  // The file keeps names in lower case, so "Team" would silently replace "team".
  const std::string target = utf8::ToLower(newName);
  if (profile->Exists(target)) {
    auto prompter = prompt::New(in, out);
    auto replace = prompter.Ask(prompt::Confirm{
        fmt::format("There is already a profile called {}.\nDo you want to replace it?", target)});
    if (!replace) return Fail(replace.error());
    if (!*replace) {
      out << "Profile was not renamed.\n";
      return Ok();
    }
  }
  profile->SetName(oldName);
  if (auto renamed = profile->Rename(target); !renamed) return renamed;
  out << fmt::format("The profile {} was renamed to {}.\n", oldName, newName);
  return Ok();
}

std::unique_ptr<cmdline::Command> RenameBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<RenameOpts>();
  opts->profile = &profile;
  auto cmd = std::make_unique<cmdline::Command>("rename <oldName> <newName>");
  cmd->Aliases = {"mv"};
  cmd->Short = "Rename a profile.";
  cmd->Args = require::ExactArgs(2);
  cmd->RunE = [opts](cmdline::Command& c, const cmdline::ArgList& args) {
    opts->oldName = args[0];
    opts->newName = args[1];
    return opts->Run(c.InOrStdin(), c.OutOrStdout());
  };
  return cmd;
}

}  // namespace tessocli::cli::config
