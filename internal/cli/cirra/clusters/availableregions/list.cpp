/*
 * Defines `clusters availableRegions list`. It requires --provider and --tier, asks the store
 * which regions the provider offers for that tier in the profile's project, and prints one
 * tab-separated line per result.
 */
#include "internal/cli/cirra/clusters/availableregions/availableregions.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::clusters::availableregions {

// Both fields are bound to required flags, so neither is empty when the store is called.
struct ListOpts : cli::DescribeCommandOpts {
  std::string provider;
  std::string tier;
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List available regions for your project.",
       .args = require::NoArgs()},
      // One line per provider, with every instance size and region of it on that line.
      "PROVIDER\tINSTANCE SIZE\tREGIONS{{range .Results}}\n{{.Provider}}{{range .InstanceSizes}}\t"
      "{{.Name}}{{range .AvailableRegions}}\t{{.Name}}{{end}}{{end}}{{end}}\n",
      [](store::CloudProviderRegionsLister& store, ListOpts& opts) {
        // The provider is passed as a one-element list, and the tier as typed. For a provider AWS
        // with size M10 in regions A and B, the template prints the line "AWS\tM10\tA\tB".
        return store.CloudProviderRegions(opts.ConfigProjectID(), opts.tier, {opts.provider});
      });
  cmd->Flags().StringVar(&opts->provider, "provider", "", cli::usage::Provider);
  cmd->Flags().StringVar(&opts->tier, "tier", "", cli::usage::Tier);
  (void)cmd->MarkFlagRequired("provider");
  (void)cmd->MarkFlagRequired("tier");
  return cmd;
}

}  // namespace tessocli::cirra::clusters::availableregions
