/*
 * Builds the commands that list, show, create, update and delete the global API keys. They reuse
 * the organisation keys' templates, messages and input flags. Create and update each own a
 * KeyInputOpts: AddKeyInputFlags binds the flags into it, and the lambda turns it into a request
 * with Input() when the command runs. Every subcommand is built with Scope::kNone, so none is tied
 * to a project or organisation.
 */
#include "internal/cli/iam/globalapikeys/globalapikeys.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/organizations/apikeys/key_input.h"
#include "internal/cli/require/require.h"
#include "internal/store/apikeys.h"

namespace tessocli::iam::globalapikeys {
namespace {

// The key's input, templates and messages are those of the organization's keys.
namespace keys = iam::organizations::apikeys;
using keys::KeyInputOpts;

// Listing uses the paging flags and the organisation keys' list template.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Global API Keys.", .args = require::NoArgs(),
       .scope = cli::Scope::kNone},
      keys::kKeyListTemplate, [](store::GlobalAPIKeyLister& store, cli::ListCommandOpts& opts) {
        // Built from the list flags at run time and passed by address to the store.
        auto paging = opts.NewListOptions();
        return store.GlobalAPIKeys(&paging);
      });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>", .aliases = {"show"}, .shortText = "Get a specific Global API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      keys::kKeyDescribeTemplate,
      [](store::GlobalAPIKeyDescriber& store, cli::DescribeCommandOpts& opts) { return store.GlobalAPIKey(opts.name); });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // Shared so that the flags bound below and the lambda see the same values.
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(opts, {.use = "create", .shortText = "Create a Global API Key.", .scope = cli::Scope::kNone},
                                  keys::kKeyCreateTemplate,
                                  [](store::GlobalAPIKeyCreator& store, KeyInputOpts& opts) {
                                    return store.CreateGlobalAPIKey(opts.Input());
                                  });
  // The third argument is true here and in update, so create and update take their input flags the
  // same way.
  keys::AddKeyInputFlags(*cmd, *opts, true);
  return cmd;
}

// Unlike an organisation key's update, both flags are required.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update <ID>", .shortText = "Update a Global API Key.", .args = require::ExactArgs(1),
       .scope = cli::Scope::kNone},
      keys::kKeyUpdateTemplate, [](store::GlobalAPIKeyUpdater& store, KeyInputOpts& opts) {
        // The key ID comes from the argument, and the changes are built by Input() from the flag
        // values at run time.
        return store.UpdateGlobalAPIKey(opts.name, opts.Input());
      });
  keys::AddKeyInputFlags(*cmd, *opts, true);
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete a Global API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      keys::kKeyDeleted, keys::kKeyNotDeleted,
      [](store::GlobalAPIKeyDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry carries the ID of the key to delete.
        return store.DeleteGlobalAPIKey(opts.Entry);
      });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  // Unlike the access list group, this group gets no extra aliases.
  auto cmd = cli::NewGroup("globalApiKeys", "Global API Keys operations.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::globalapikeys
