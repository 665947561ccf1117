/*
 * Builds the `iam organizations` group, with aliases orgs and org. Its list, describe, create and
 * delete commands are kNone-scoped: they name organisations by argument or filter rather than
 * reading one from the profile. Below them it attaches the organisation's apiKeys, users and
 * invitations groups, which are kOrg-scoped and read the organisation from the profile or --orgId.
 */
#include "internal/cli/iam/organizations/organizations.h"

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/organizations/apikeys/apikeys.h"
#include "internal/cli/iam/invitations/invitations.h"
#include "internal/cli/require/require.h"
#include "internal/store/identity.h"

namespace tessocli::iam::organizations {
namespace {

// --name and --includeDeleted; the switch is always sent, true or false.
struct OrgListOpts : cli::ListCommandOpts {
  std::string name;
  bool includeDeletedOrgs = false;

  // Called inside the request lambda, after flag parsing, so name, the switch and the paging
  // values are already filled.
  tesseracirra::OrganizationsListOptions Query() const {
    return {.Name = name, .IncludeDeletedOrgs = includeDeletedOrgs, .ListOptions = NewListOptions()};
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<OrgListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list", .aliases = {"ls"}, .shortText = "List organizations.", .args = require::NoArgs(),
       .scope = cli::Scope::kNone},
      "ID\tNAME{{range .Results}}\n{{.ID}}\t{{.Name}}{{end}}\n",
      [](store::OrganizationLister& store, OrgListOpts& opts) {
        auto query = opts.Query();
        return store.Organizations(&query);
      });
  // An empty name is the default and is passed into Query unchanged.
  cmd->Flags().StringVar(&opts->name, "name", "",
                         "Performs a case-insensitive search for organizations which exactly match the specified name");
  cmd->Flags().BoolVar(&opts->includeDeletedOrgs, "includeDeleted", false, "Include deleted organization.");
  return cmd;
}

// The argument in opts.name is the organisation ID to fetch.
std::unique_ptr<cmdline::Command> DescribeBuilder() {
  return cli::DescribeCommand(
      {.use = "describe <ID>", .aliases = {"show"}, .shortText = "Describe an organizations.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "ID\tNAME\n{{.ID}}\t{{.Name}}\n",
      [](store::OrganizationDescriber& store, cli::DescribeCommandOpts& opts) { return store.Organization(opts.name); });
}

// The argument is the new organisation's name. The printed text takes the ID from the service's
// answer.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  return cli::DescribeCommand(
      {.use = "create <name>", .shortText = "Create an organization.", .args = require::ExactArgs(1),
       .scope = cli::Scope::kNone},
      "Organization '{{.ID}}' created.\n",
      [](store::OrganizationCreator& store, cli::DescribeCommandOpts& opts) {
        return store.CreateOrganization(opts.name);
      });
}

// opts.Entry holds the confirmed ID, which is substituted for the %s in the success message.
std::unique_ptr<cmdline::Command> DeleteBuilder() {
  return cli::DeleteCommand(
      {.use = "delete <ID>", .aliases = {"rm"}, .shortText = "Delete an organization.",
       .args = require::ExactArgs(1), .scope = cli::Scope::kNone},
      "Organization '%s' deleted\n", "Organization not deleted",
      [](store::OrganizationDeleter& store, cli::DeleteCommandOpts& opts) {
        return store.DeleteOrganization(opts.Entry);
      });
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("organizations", "Organization operations.", {"orgs", "org"});
  cmd->Long = "Create, list and manage your Tessera organizations.";
  cmd->AddCommand(ListBuilder());
  cmd->AddCommand(DescribeBuilder());
  cmd->AddCommand(CreateBuilder());
  cmd->AddCommand(DeleteBuilder());
  cmd->AddCommand(apikeys::Builder());
  cmd->AddCommand(UsersBuilder());
  // The organisation half of the shared invitations groups; projects attach the other half.
  cmd->AddCommand(invitations::OrganizationBuilder());
  return cmd;
}

}  // namespace tessocli::iam::organizations
