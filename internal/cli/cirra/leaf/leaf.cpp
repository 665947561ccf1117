/*
 * Implements the shared builders of the cirra leaf commands: a bare command from its texts, the
 * common flags bound to option fields, the profile's store and group commands with generated
 * aliases. The header's templates combine these into printing, list, watch and delete commands.
 */
#include "internal/cli/cirra/leaf/leaf.h"

#include "internal/cli/aliases.h"
#include "internal/cli/flag_names.h"
#include "internal/config/profile.h"

namespace tessocli::cirra::leaf {

std::unique_ptr<cmdline::Command> NewCommand(const Texts& texts) {
  auto cmd = std::make_unique<cmdline::Command>(texts.use);
  cmd->Aliases = texts.aliases;
  cmd->Short = texts.shortText;
  cmd->Args = texts.args;
  // The argument annotations are set only when an argument name is given. The description key is
  // the name plus "Desc", so "username" gives "usernameDesc".
  if (!texts.argName.empty()) {
    cmd->Annotations["args"] = texts.argName;
    cmd->Annotations[texts.argName + "Desc"] = texts.argDescription;
  }
  return cmd;
}

void AddProjectIDFlag(cmdline::Command& cmd, cli::GlobalOpts& opts) {
  cmd.Flags().StringVar(&opts.ProjectID, cli::flag::ProjectID, "", cli::usage::ProjectID);
}

void AddOutputFlag(cmdline::Command& cmd, cli::OutputOpts& opts) { opts.AddOutputOptFlags(cmd); }

void AddListFlags(cmdline::Command& cmd, cli::ListOpts& opts) {
  cmd.Flags().IntVar(&opts.PageNum, cli::flag::Page, 0, cli::usage::Page);
  cmd.Flags().IntVar(&opts.ItemsPerPage, cli::flag::Limit, 0, cli::usage::Limit);
}

void AddForceFlag(cmdline::Command& cmd, cli::DeleteOpts& opts) {
  cmd.Flags().BoolVar(&opts.Confirm, cli::flag::Force, false, cli::usage::Force);
}

Result<std::shared_ptr<store::Store>> NewStore(const Context& ctx) {
  // The store always uses the default profile's authenticated preset and is bound to the given
  // context.
  return store::New({store::AuthenticatedPreset(config::Default()), store::WithContext(ctx)});
}

std::unique_ptr<cmdline::Command> NewGroup(const std::string& name, const std::string& shortText,
                                           const std::vector<std::string>& extraAliases) {
  auto cmd = std::make_unique<cmdline::Command>(name);
  // The aliases come from the name together with the extras rather than from the extras alone.
  cmd->Aliases = cli::GenerateAliases(name, extraAliases);
  cmd->Short = shortText;
  return cmd;
}

}  // namespace tessocli::cirra::leaf
