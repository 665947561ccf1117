/*
 * Builds the deprecated `create` command for the older private endpoints. It takes no argument and
 * sends a connection request holding the --provider and --region values to the store for the
 * configured project. The answer prints with providers::kCreatedTemplate. The Deprecated text
 * points users to the `aws create` form.
 */
#include "internal/cli/cirra/privateendpoints/privateendpoints.h"
#include "internal/cli/cirra/privateendpoints/providers/providers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/private_endpoints.h"
#include "tesseracirra/private_endpoints_records.h"

namespace tessocli::cirra::privateendpoints {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string region;
  std::string provider;
};

// Region and provider go out exactly as typed.
std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create", .shortText = "Create a new private endpoint for your project.", .args = require::NoArgs()},
      std::string(providers::kCreatedTemplate),
      [](store::PrivateEndpointCreatorDeprecated& store, CreateOpts& opts) {
        // Only provider name and region are set on the request. Neither is trimmed, folded or
        // checked.
        const tesseracirra::PrivateEndpointConnectionDeprecated request{.ProviderName = opts.provider,
                                                                        .Region = opts.region};
        return store.CreatePrivateEndpointDeprecated(opts.ConfigProjectID(), request);
      });
  cmd->Deprecated = "Please use tessocli cirra privateEndpoints aws create [--region region] [--projectId projectId]";
  // --provider defaults to AWS. --region has no default and is marked required, with the marking
  // result discarded.
  cmd->Flags().StringVar(&opts->provider, "provider", "AWS", std::string(kProviderUsage));
  cmd->Flags().StringVar(&opts->region, "region", "", std::string(providers::kRegionUsage));
  (void)cmd->MarkFlagRequired("region");
  return cmd;
}

}  // namespace tessocli::cirra::privateendpoints
