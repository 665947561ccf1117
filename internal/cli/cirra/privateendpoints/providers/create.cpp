/*
 * Builds a provider's `create`, which posts a new endpoint service for the project and prints its
 * ID through kCreatedTemplate.
 */
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints::providers {

// The shared describe options plus the region that the --region flag writes into before the run
// step reads it.
struct CreateOpts : cli::DescribeCommandOpts {
  std::string region;
};

// The region goes out exactly as typed.
std::unique_ptr<cmdline::Command> CreateBuilder(const Provider& provider) {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = std::string(provider.createShort), .args = require::NoArgs()},
      std::string(kCreatedTemplate),
      [name = std::string(provider.name)](store::PrivateEndpointCreator& store, CreateOpts& opts) {
        // The provider comes from the row, never from a flag; the e2e test sees the body
        // {"providerName":"AWS","region":"us-east-1"} posted to the
        // privateEndpoint/endpointService path, with no provider segment in it.
        const tesseracirra::PrivateEndpointConnection request{.ProviderName = name, .Region = opts.region};
        return store.CreatePrivateEndpoint(opts.ConfigProjectID(), request);
      });
  // Required, so a missing --region fails with "required flag(s) "region" not set" before any
  // request is made.
  cmd->Flags().StringVar(&opts->region, "region", "", std::string(kRegionUsage));
  (void)cmd->MarkFlagRequired("region");
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints::providers
