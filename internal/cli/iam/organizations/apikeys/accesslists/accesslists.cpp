/*
 * Builds the accessLists group under an organisation API key, with list, create and delete
 * subcommands. Each subcommand first calls ShouldUseAccessList against its store, then issues
 * either the access-list request or the older whitelist request with the same organisation, key
 * and entry. The organisation comes from the profile, since every subcommand is kOrg-scoped. The
 * key comes from the list argument or from --apiKey.
 */
#include "internal/cli/iam/organizations/apikeys/accesslists/accesslists.h"

#include <string>
#include <vector>

#include "internal/cli/aliases.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/cli/service_version.h"
#include "internal/config/profile.h"
#include "internal/semver/semver.h"
#include "internal/store/apikeys.h"
#include "tesseracirra/service_version.h"

namespace tessocli::iam::organizations::apikeys::accesslists {
namespace {

// The key named by the argument.
struct AccessListListOpts : cli::ListCommandOpts {
  std::string name;
};

// The --apiKey, --ip and --cidr flags write straight into these fields, through the shared pointer
// that the command also hands to the request lambda.
struct AccessListCreateOpts : cli::DescribeCommandOpts {
  std::string apiKey;
  std::vector<std::string> ips;
  std::vector<std::string> cidrs;

  // The IP addresses in their order, then the CIDR blocks in theirs.
  Result<tesseracirra::AccessListAPIKeysReqs> Entries() const {
    // Refused before any request is made, so a create with neither flag fails without asking the
    // service for its version.
    if (ips.empty() && cidrs.empty()) return Fail(Errorf("either --ip or --cidr must be set"));
    tesseracirra::AccessListAPIKeysReqs entries;
    // Each entry sets only one field. With --ip a,b --cidr c the result is three entries in this
    // order: a, then b, then c as a CIDR block.
    for (const auto& ip : ips) entries.push_back({.IPAddress = ip});
    for (const auto& cidr : cidrs) entries.push_back({.CidrBlock = cidr});
    return entries;
  }
};

struct AccessListDeleteOpts : cli::DeleteCommandOpts {
  std::string apiKey;
};

// The single required argument is the API key ID, read as opts.name. The template ranges over
// .Results, so the store answer is a paged wrapper, not a bare array.
std::unique_ptr<cmdline::Command> ListBuilder() {
  return cli::ListCommand(
      {.use = "list <apiKeyID>", .aliases = {"ls"}, .shortText = "List IP access list entries for your API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      "IP ADDRESS\tCIDR BLOCK\tCREATED AT{{range .Results}}\n{{.IPAddress}}\t{{.CidrBlock}}\t{{.Created}}{{end}}\n",
      [](store::OrganizationAPIKeyAccessListWhitelistLister& store,
         AccessListListOpts& opts) -> Result<tesseracirra::AccessListAPIKeys> {
        // The version decision comes before the paging options are built, and its failure ends the
        // command without a list request.
        auto accessList = ShouldUseAccessList(store);
        if (!accessList) return Fail(accessList.error());
        auto paging = opts.NewListOptions();
        if (*accessList) return store.OrganizationAPIKeyAccessLists(opts.ConfigOrgID(), opts.name, &paging);
        return store.OrganizationAPIKeyWhitelists(opts.ConfigOrgID(), opts.name, &paging);
      });
}

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<AccessListCreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create", .shortText = "Create an IP access list for your API Key.", .scope = cli::Scope::kOrg},
      "Created new access list entry(s).\n",
      [](store::OrganizationAPIKeyAccessListWhitelistCreator& store,
         AccessListCreateOpts& opts) -> Result<tesseracirra::AccessListAPIKeys> {
        // Entries are validated first, so a missing --ip/--cidr is reported even when the version
        // lookup would fail.
        auto entries = opts.Entries();
        if (!entries) return Fail(entries.error());
        auto accessList = ShouldUseAccessList(store);
        if (!accessList) return Fail(accessList.error());
        if (*accessList) return store.CreateOrganizationAPIKeyAccessList(opts.ConfigOrgID(), opts.apiKey, *entries);
        return store.CreateOrganizationAPIKeyWhitelist(opts.ConfigOrgID(), opts.apiKey, *entries);
      });
  // apiKey is required here. It is read from a flag rather than an argument, since create takes no
  // positional ID.
  cmd->Flags().StringVar(&opts->apiKey, "apiKey", "", cli::usage::APIKey);
  cmd->Flags().StringSliceVar(&opts->cidrs, "cidr", {}, cli::usage::APIKeyAccessListCIDR);
  cmd->Flags().StringSliceVar(&opts->ips, "ip", {}, "IP address to be allowed for a given API key.");
  (void)cmd->MarkFlagRequired("apiKey");
  return cmd;
}

// Which of the two deletes applies is settled before the answer to the
// question is looked at, so a declined delete still asks for the version.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  using Deleter = store::OrganizationAPIKeyAccessListWhitelistDeleter;
  // The cast assigns only the DeleteOpts base, setting the confirmation and result messages while
  // leaving apiKey untouched. The %s receives the deleted entry.
  auto opts = std::make_shared<AccessListDeleteOpts>();
  static_cast<cli::DeleteOpts&>(*opts) =
      cli::DeleteOpts::NewDeleteOpts("Access list entry '%s' deleted\n", "Access list entry not deleted");
  auto cmd = cli::StoreCommand(
      opts,
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete an IP access list from your API Key.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kOrg},
      {cli::Deleting}, [](Deleter& store, AccessListDeleteOpts& opts) -> Status {
        auto accessList = ShouldUseAccessList(store);
        if (!accessList) return Fail(accessList.error());
        // The callback receives the entry being deleted and captures accessList by reference,
        // reusing the choice made above for the actual request.
        return opts.Delete([&](const std::string& entry) {
          if (*accessList) return store.DeleteOrganizationAPIKeyAccessList(opts.ConfigOrgID(), opts.apiKey, entry);
          return store.DeleteOrganizationAPIKeyWhitelist(opts.ConfigOrgID(), opts.apiKey, entry);
        });
      });
  // Binds --force to the same opts whose Delete call consults it.
  cli::AddForceFlag(*cmd, *opts);
  cmd->Flags().StringVar(&opts->apiKey, "apiKey", "", cli::usage::APIKey);
  return cmd;
}

}  // namespace

// Any service other than Corvane gets true without a request. For Corvane, a reported version that
// parses to 4.9.0 gives false and the whitelist path, while 5.0.0 or above gives true. A lookup
// error or an unparsable version is returned as a failure.
Result<bool> ShouldUseAccessList(store::ServiceVersionDescriber& store) {
  if (config::Service() != config::CorvaneService) return true;
  auto version = store.ServiceVersion();
  if (!version) return Fail(version.error());
  // The lookup succeeded but carried no value, as distinct from the error case above.
  if (!version->has_value()) return Fail(Errorf("the service did not report its version"));
  auto parsed = cli::ParseServiceVersion(**version);
  if (!parsed) return Fail(parsed.error());
  return *parsed >= semver::Version{5, 0, 0};
}

std::unique_ptr<cmdline::Command> Builder() {
  // The explicit "whitelists" alias is joined by whatever aliases GenerateAliases derives from
  // that name, so the old group name keeps resolving.
  auto cmd = cli::NewGroup("accessLists", "Manage the IP access list for your API Key.", {"whitelists"});
  for (auto& alias : cli::GenerateAliases("whitelists")) cmd->Aliases.push_back(alias);
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  return cmd;
}

}  // namespace tessocli::iam::organizations::apikeys::accesslists
