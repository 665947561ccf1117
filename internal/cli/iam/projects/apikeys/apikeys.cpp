/*
 * Builds the project apiKeys group: list, create, delete and assign. Each request uses the project
 * from the profile through ConfigProjectID. Create and assign reuse the organisation's
 * KeyInputOpts. Create also reuses its flags and creation text, while assign binds only --role and
 * sends roles alone.
 */
#include "internal/cli/iam/projects/apikeys/apikeys.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/iam/organizations/apikeys/key_input.h"
#include "internal/cli/require/require.h"
#include "internal/store/apikeys.h"

namespace tessocli::iam::projects::apikeys {
namespace {

// The key's input, templates and messages are those of the organization's keys.
namespace keys = iam::organizations::apikeys;
using keys::KeyInputOpts;

// Unlike the organisation list, there is no private key column, and the columns run ID, public
// key, then description.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List API Keys for your project.", .args = require::NoArgs()},
      "ID\tPUBLIC KEY\tDESCRIPTION{{range .}}\n{{.ID}}\t{{.PublicKey}}\t{{.Desc}}{{end}}\n",
      [](store::ProjectAPIKeyLister& store, cli::ListCommandOpts& opts) {
        auto paging = opts.NewListOptions();
        return store.ProjectAPIKeys(opts.ConfigProjectID(), &paging);
      });
}

// Both --role and --desc are required, as for an organisation key. The project ID comes from the
// profile.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = "Create an API Key for your project.", .args = require::NoArgs()},
      keys::kKeyCreateTemplate, [](store::ProjectAPIKeyCreator& store, KeyInputOpts& opts) {
        return store.CreateProjectAPIKey(opts.ConfigProjectID(), opts.Input());
      });
  keys::AddKeyInputFlags(*cmd, *opts, true);
  return cmd;
}

// Removes the key from the project; the key itself stays in its organisation.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete an API Key for your project.",
       .args = require::ExactArgs(1)},
      keys::kKeyDeleted, "APIKey not deleted",
      [](store::ProjectAPIKeyDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the key ID confirmed for removal.
        return store.DeleteProjectAPIKey(opts.ConfigProjectID(), opts.Entry);
      });
}

// The answer carries no key: the text alone is printed ("null" as JSON).
std::unique_ptr<cmdline::Command> AssignBuilder() {
  auto opts = std::make_shared<KeyInputOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "assign <ID>", .aliases = {"update"}, .shortText = "Assign an API Key to a project.",
       .args = require::ExactArgs(1)},
      "API Key successfully assigned.\n", [](store::ProjectAPIKeyAssigner& store, KeyInputOpts& opts) {
        // Only the roles go into the assignment. desc stays unset because no --desc flag is bound
        // here, and opts.name holds the key ID from the argument.
        tesseracirra::AssignAPIKey assignment;
        assignment.Roles = wire::List<std::string>(opts.roles);
        return store.AssignProjectAPIKey(opts.ConfigProjectID(), opts.name, assignment);
      });
  // --role is the only flag, and it is required, so an assignment always names at least one role.
  cmd->Flags().StringSliceVar(&opts->roles, "role", {}, cli::usage::APIKeyRoles);
  (void)cmd->MarkFlagRequired("role");
  return cmd;
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("apiKeys", "Manage API Keys for your project.");
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  // Assign is reachable both as `assign` and through its `update` alias.
  cmd->AddCommand(AssignBuilder());
  return cmd;
}

}  // namespace tessocli::iam::projects::apikeys
