/*
 * Builds `containers list`, which prints the project's network peering containers as a table. It
 * lists all of them, or only those of the provider named by --provider.
 */
#include "internal/cli/cirra/networking/containers/containers.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/peering.h"
#include "tesseracirra/peering_records.h"

namespace tessocli::cirra::networking::containers {

struct ListOpts : cli::ListCommandOpts {
  std::string provider;

  // Without a provider the containers of every provider are listed.
  Result<tesseracirra::ContainerList> Run(store::ContainersLister& store) {
    // An empty provider, the flag's default, selects the unfiltered call; both calls carry the
    // same paging options.
    if (provider.empty()) return store.AllContainers(ConfigProjectID(), NewListOptions());
    return store.ContainersByProvider(ConfigProjectID(),
                                      {.ProviderName = provider, .ListOptions = NewListOptions()});
  }
};

// A GCP container lists its regions instead of naming one, so its REGION
// cell stays empty.
std::unique_ptr<cmdline::Command> ListBuilder() {
  auto opts = std::make_shared<ListOpts>();
  // The template prints the heading, then one row per container; REGION shows RegionName when it
  // is non-empty and Region otherwise.
  auto cmd = cli::ListCommand(
      opts,
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "List network peering containers in an Cirra project.",
       .args = require::NoArgs()},
      "ID\tPROVIDER\tREGION\tCIRRA CIDR\tPROVISIONED{{range .}}\n{{.ID}}\t{{.ProviderName}}\t"
      "{{if .RegionName}}{{.RegionName}}{{else}}{{.Region}}{{end}}\t{{.CirraCIDRBlock}}\t{{.Provisioned}}{{end}}\n",
      [](store::ContainersLister& store, ListOpts& opts) { return opts.Run(store); });
  cmd->Flags().StringVar(&opts->provider, "provider", "", std::string(cli::usage::Provider));
  return cmd;
}

}  // namespace tessocli::cirra::networking::containers
