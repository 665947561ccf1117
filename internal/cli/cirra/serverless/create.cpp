/*
 * Defines `serverless create`: the instance name comes from the first positional argument,
 * --provider and --region from required flags, and NewRequest turns them into the request that the
 * store call sends. CreateOpts extends the describe record so the flags can bind to it; the
 * default Printing steps check the project, make the store and set up the output before the call,
 * and the answered record fills the "created" template.
 */
#include "internal/cli/cirra/serverless/serverless.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"
#include "internal/store/datalakes.h"
#include "tesseracirra/datalake_records.h"

namespace tessocli::cirra::serverless {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string provider;
  std::string region;

  // The provider and region go as typed; the instance kind is always SERVERLESS.
  tesseracirra::ServerlessCreateRequestParams NewRequest() const {
    return {.Name = name,
            .ProviderSettings = tesseracirra::ServerlessProviderSettings{
                .BackingProviderName = provider, .ProviderName = "SERVERLESS", .RegionName = region}};
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  // The record is shared with the command's lambdas, so the flags bound below fill the same object
  // that the store call reads.
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create <instanceName>",
       .shortText = "Creates one serverless instance in the specified project.",
       .longText = kOwnerRole,
       .args = require::ExactArgs(1),
       .argName = "instanceName",
       .argDescription = kInstanceNameDesc},
      "Serverless instance {{.Name}} created.\n",
      [](store::ServerlessInstanceCreator& store, CreateOpts& opts) {
        return store.CreateServerlessInstance(opts.ConfigProjectID(), opts.NewRequest());
      });
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->provider, "provider", "",
                  "Cloud service provider that applies to the provisioned the serverless instance.");
  flags.StringVar(&opts->region, "region", "",
                  "Human-readable label that identifies the physical location of your Tessera serverless instance. "
                  "The region you choose can affect network latency for clients accessing your databases.");
  (void)cmd->MarkFlagRequired("provider");
  (void)cmd->MarkFlagRequired("region");
  return cmd;
}

}  // namespace tessocli::cirra::serverless
