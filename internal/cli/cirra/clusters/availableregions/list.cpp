#include "internal/cli/cirra/clusters/availableregions/availableregions.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/store/clusters.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::cirra::availableregions {
namespace {

// One line per provider, with every instance size and region of it on that line.
constexpr const char* kListTemplate =
    "PROVIDER\tINSTANCE SIZE\tREGIONS{{range .Results}}\n{{.Provider}}{{range .InstanceSizes}}\t"
    "{{.Name}}{{range .AvailableRegions}}\t{{.Name}}{{end}}{{end}}{{end}}\n";

}  // namespace

struct ListOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string provider;
  std::string tier;
  std::shared_ptr<store::CloudProviderRegionsLister> store;

  Status Run() {
    auto regions = store->CloudProviderRegions(ConfigProjectID(), tier, {provider});
    if (!regions) return Fail(regions.error());
    return Print(*regions);
  }
};

std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  auto cmd = leaf::OutputCommand(opts,
                                 {.use = "list",
                                  .aliases = {"ls"},
                                  .shortText = "List available regions for your project.",
                                  .args = require::NoArgs()},
                                 kListTemplate);
  cmd->Flags().StringVar(&opts->provider, "provider", "",
                         "Name of your cloud service provider.\nValid values: AWS|AZURE|GCP.");
  cmd->Flags().StringVar(&opts->tier, "tier", "", "Tier for each data-bearing server in the cluster.");
  (void)cmd->MarkFlagRequired("provider");
  (void)cmd->MarkFlagRequired("tier");
  return cmd;
}

}  // namespace tessocli::cirra::availableregions
