/*
 * Builds `liveMigrations link create`, which posts a link-token request for the configured
 * organisation with the --accessListIp entries and prints the token from the answer. The org scope
 * makes the organisation checked, so a malformed value such as 'abc' fails before any request.
 */
#include "internal/cli/cirra/livemigrations/link/link.h"
#include "internal/cli/cirra/livemigrations/options/options.h"
#include "internal/cli/command_builders.h"
#include "internal/store/live_migrations.h"
#include "tesseracirra/live_migration_records.h"

namespace tessocli::cirra::livemigrations::link {

struct CreateOpts : cli::DescribeCommandOpts {
  std::vector<std::string> accessListIP;
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create",
       .shortText = "Create one new link-token.",
       .longText = options::kOwnerRoleNote,
       .scope = cli::Scope::kOrg},
      "Link-token '{{.LinkToken}}' successfully created.\n",
      [](store::LinkTokenCreator& store, CreateOpts& opts) {
        tesseracirra::TokenCreateRequest request;
        // Entries are copied in flag order; one flag value holding two comma-separated addresses
        // becomes two list entries.
        request.AccessListIPs.assign(opts.accessListIP.begin(), opts.accessListIP.end());
        request.AccessListIPs.SetPresent(true);  // an empty access list is sent as one
        // The organisation is the only path parameter; the request body carries nothing but the
        // access list.
        return store.CreateLinkToken(opts.ConfigOrgID(), request);
      });
  cmd->Flags().StringSliceVar(&opts->accessListIP, "accessListIp", {},
                              "IP address access list entries that are associated with the link-token.");
  return cmd;
}

}  // namespace tessocli::cirra::livemigrations::link
