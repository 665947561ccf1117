/*
 * Builds the command group that lists, shows, creates and deletes the IP access list entries of
 * the global API keys. Each subcommand comes from a shared builder in command_builders. The
 * builder gets a use line, an output template and a lambda whose parameter type names the one
 * store interface it calls. Create keeps its flag values in a shared options object: the flags
 * write into it when parsed, and the lambda reads it when the command runs. No subcommand takes a
 * project or organisation scope.
 */
#include "internal/cli/iam/globalaccesslists/globalaccesslists.h"

#include "corvmgr/apikeys_records.h"
#include "internal/cli/aliases.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/apikeys.h"

namespace tessocli::iam::globalaccesslists {
namespace {

// Create's options: the describe options plus the --cidr and --desc values, both marked required
// and copied into the request as they stand.
struct GlobalEntryCreateOpts : cli::DescribeCommandOpts {
  std::string description;
  std::string cidr;
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  // The template prints a tab-separated header, then one row for each element of .Results in the
  // store's answer.
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List Cirra IP access list entries for Global API Key.",
       .args = require::NoArgs(), .scope = cli::Scope::kNone},
      "ID\tCIDR BLOCK\tCREATED AT{{range .Results}}\n{{.ID}}\t{{.CidrBlock}}\t{{.Created}}{{end}}\n",
      [](store::GlobalAPIKeyWhitelistLister& store, cli::ListCommandOpts& opts) {
        // Paging comes from the list flags and is passed by address for the store to read.
        auto paging = opts.NewListOptions();
        return store.GlobalAPIKeyWhitelists(&paging);
      });
}

std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>", .aliases = {"show"}, .shortText = "Return one Global IP access list entry.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "ID\tCIDR BLOCK\tCREATED AT\n{{.ID}}\t{{.CidrBlock}}\t{{.Created}}\n",
      [](store::GlobalAPIKeyWhitelistDescriber& store, cli::DescribeCommandOpts& opts) {
        // opts.name holds the single argument that ExactArgs(1) demands, which is the entry ID.
        return store.GlobalAPIKeyWhitelist(opts.name);
      });
}

// The CIDR text goes to the server unchecked.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  // A shared_ptr lets the flag bindings below and the lambda work on one object that outlives this
  // function.
  auto opts = std::make_shared<GlobalEntryCreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = "Create an IP access list for Global API Key.", .scope = cli::Scope::kNone},
      "Global access list entry '{{.ID}}' created.\n",
      [](store::GlobalAPIKeyWhitelistCreator& store, GlobalEntryCreateOpts& opts) {
        // The request is rebuilt on each run from whatever the flags hold by then.
        corvmgr::WhitelistAPIKeysReq entry;
        entry.CidrBlock = opts.cidr;
        entry.Description = opts.description;
        return store.CreateGlobalAPIKeyWhitelist(entry);
      });
  // Flags bind by address into *opts, so they must stay bound to the same object the lambda
  // receives.
  cmd->Flags().StringVar(&opts->cidr, "cidr", "", cli::usage::APIKeyAccessListCIDR);
  cmd->Flags().StringVar(&opts->description, "desc", "", "Description of the IP access list entry.");
  (void)cmd->MarkFlagRequired("cidr");
  (void)cmd->MarkFlagRequired("desc");
  return cmd;
}

std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete an IP access list from Global API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "Global access list entry '%s' deleted\n", "Global access list entry not deleted",
      [](store::GlobalAPIKeyWhitelistDeleter& store, cli::DeleteCommandOpts& opts) {
        // opts.Entry is the ID taken from the single argument.
        return store.DeleteGlobalAPIKeyWhitelist(opts.Entry);
      });
}

}  // namespace

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("globalAccessLists", "Manage IP access list for Global API Key.", {"globalWhitelists"});
  // The generated aliases are added after the one given to NewGroup, so both old and new spellings
  // reach this group.
  for (auto& alias : cli::GenerateAliases("globalWhitelists")) cmd->Aliases.push_back(alias);
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::globalaccesslists
