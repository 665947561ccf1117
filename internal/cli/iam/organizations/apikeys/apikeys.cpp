/*
 * Builds the organisation apiKeys group: list, describe, assign (update), create and delete, plus
 * the nested accessLists group. Each request uses the profile's organisation through ConfigOrgID,
 * because every subcommand is kOrg-scoped. The key ID comes from the positional argument. Create
 * and assign share KeyInputOpts and AddKeyInputFlags from key_input.h and differ only in whether
 * the flags are required.
 */
#include "internal/cli/iam/organizations/apikeys/apikeys.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/organizations/apikeys/accesslists/accesslists.h"
#include "internal/cli/iam/organizations/apikeys/key_input.h"
#include "internal/cli/require/require.h"
#include "internal/store/apikeys.h"

namespace tessocli::iam::organizations::apikeys {
namespace {

// The template ranges over `.` itself, so the store answer is iterated directly rather than
// through .Results.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List API Keys for your organization.",
       .args = require::NoArgs(), .scope = cli::Scope::kOrg},
      kKeyListTemplate, [](store::OrganizationAPIKeyLister& store, cli::ListCommandOpts& opts) {
        auto paging = opts.NewListOptions();
        return store.OrganizationAPIKeys(opts.ConfigOrgID(), &paging);
      });
}

// The positional key ID lands in opts.name and is sent as the key to fetch.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>", .aliases = {"show"}, .shortText = "Get a specific Organization API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      kKeyDescribeTemplate,
      [](store::OrganizationAPIKeyDescriber& store, cli::DescribeCommandOpts& opts) {
        return store.OrganizationAPIKey(opts.ConfigOrgID(), opts.name);
      });
}

// Named `assign` (alias `updates`); both flags are optional, so neither may
// leave an empty object to the service.
std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "assign <ID>", .aliases = {"updates"}, .shortText = "Update an Organization API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      kKeyUpdateTemplate, [](store::OrganizationAPIKeyUpdater& store, KeyInputOpts& opts) {
        // The key ID is opts.name. Input() carries both the description and the roles exactly as
        // the flags left them.
        return store.UpdateOrganizationAPIKey(opts.ConfigOrgID(), opts.name, opts.Input());
      });
  // false leaves --role and --desc optional for an update.
  AddKeyInputFlags(*cmd, *opts, false);
  return cmd;
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create", .shortText = "Create an Organization API Key.", .args = require::NoArgs(),
       .scope = cli::Scope::kOrg},
      kKeyCreateTemplate, [](store::OrganizationAPIKeyCreator& store, KeyInputOpts& opts) {
        return store.CreateOrganizationAPIKey(opts.ConfigOrgID(), opts.Input());
      });
  // true makes the parser reject a create missing --role or --desc before the lambda runs.
  AddKeyInputFlags(*cmd, *opts, true);
  return cmd;
}

// The confirmed ID arrives in opts.Entry and is substituted for the %s in kKeyDeleted.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete an Organization API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      kKeyDeleted, kKeyNotDeleted,
      [](store::OrganizationAPIKeyDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteOrganizationAPIKey(opts.ConfigOrgID(), opts.Entry);
      });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("apiKeys", "Organization API Keys operations.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(UpdateBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  // Nests accessLists under apiKeys, so its commands live at `iam organizations apiKeys
  // accessLists`.
  cmd->AddCommand(accesslists::Builder());
  return cmd;
}

}  // namespace tessocli::iam::organizations::apikeys
