// `iam organizations users`: the users of an organisation, as a page.

#include "internal/cli/command_builders.h"
#include "internal/cli/iam/organizations/organizations.h"
#include "internal/cli/require/require.h"
#include "internal/store/identity.h"

namespace tessocli::iam::organizations {

// A group holding only list. The template ranges over .Results, and the paging options from the
// list flags go with the organisation taken from the profile through ConfigOrgID.
std::unique_ptr<cmdline::Command> UsersBuilder() {
  auto cmd = cli::NewGroup("users", "Users operations.");
  cmd->AddCommand(cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = "List users in a organization.", .args = require::NoArgs(),
       .scope = cli::Scope::kOrg},
      "ID\tFIRST NAME\tLAST NAME\tUSERNAME{{range .Results}}\n"
      "{{.ID}}\t{{.FirstName}}\t{{.LastName}}\t{{.Username}}{{end}}\n",
      [](store::UserLister& store, cli::ListCommandOpts& opts) {
        auto paging = opts.NewListOptions();
        return store.OrganizationUsers(opts.ConfigOrgID(), &paging);
      }));
  return cmd;
}

}  // namespace tessocli::iam::organizations
