/*
 * Defines `peering list`. The provider filter and the paging options go to PeeringConnections for
 * the configured project, and each connection is printed as a row of ID, state and container ID.
 */
#include "internal/cli/cirra/networking/peering/peering.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::cirra::networking::peering {

// Adds the provider filter to the shared list options.
struct ListOpts : cli::ListCommandOpts {
  std::string provider;
};

// An AWS connection (one with an account) reports its state in StatusName,
// the others in Status.
std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "Retrieve details for all network peering connections in one Cirra project.",
       .args = require::NoArgs()},
      "ID\tSTATUS\tCONTAINER ID{{range .}}\n{{.ID}}\t{{if .AWSAccountID}}{{.StatusName}}{{else}}{{.Status}}{{end}}\t"
      "{{.ContainerID}}{{end}}\n",
      [](store::PeeringConnectionLister& store, ListOpts& opts) {
        return store.PeeringConnections(opts.ConfigProjectID(),
                                        {.ProviderName = opts.provider, .ListOptions = opts.NewListOptions()});
      });
  // The provider defaults to AWS, so a plain `list` asks the service only for AWS connections.
  cmd->Flags().StringVar(&opts->provider, "provider", "AWS", cli::usage::Provider);
  return cmd;
}

}  // namespace tessocli::cirra::networking::peering
