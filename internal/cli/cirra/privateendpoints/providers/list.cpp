/*
 * Builds a provider's `list`/`ls`, which fetches the project's endpoint services for that provider
 * one page at a time and prints them as a table.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::cirra::privateendpoints::providers {

std::unique_ptr<cmdline::Command> ListBuilder(const Provider& provider) {
  return cli::ListCommand(
      {.use = "list", .aliases = {"ls"}, .shortText = std::string(provider.listShort), .args = require::NoArgs()},
      ListTemplate(provider.serviceNameField),
      [name = std::string(provider.name)](store::PrivateEndpointLister& store, cli::ListCommandOpts& opts) {
        // NewListOptions carries the paging flags, so the e2e test's --page 2 --limit 3 becomes
        // the query ?itemsPerPage=3&pageNum=2.
        return store.PrivateEndpoints(opts.ConfigProjectID(), name, opts.NewListOptions());
      });
}

}  // namespace tessocli::cirra::privateendpoints::providers
