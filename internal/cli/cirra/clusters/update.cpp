#include "internal/cli/cirra/clusters/cluster_request.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/leaf/leaf.h"
#include "internal/cli/require/require.h"
#include "internal/file/load.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::clusters {

struct UpdateOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::string tier;
  double diskSizeGB = 0;
  std::string tdbVersion;
  std::string filename;
  std::shared_ptr<store::CirraClusterGetterUpdater> store;

  // The current cluster with the flags' changes.
  Result<tesseracirra::AdvancedCluster> PatchedCluster() {
    auto cluster = store->CirraCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    RemoveReadOnlyAttributes(*cluster);
    if (!tdbVersion.empty()) cluster->TesseraMajorVersion = tdbVersion;
    if (diskSizeGB > 0) cluster->DiskSizeGB = diskSizeGB;
    if (!tier.empty()) {
      for (auto& spec : cluster->ReplicationSpecs) {
        for (auto& region : spec.RegionConfigs) {
          for (auto* specs : {&region.ReadOnlySpecs, &region.AnalyticsSpecs, &region.ElectableSpecs}) {
            if (*specs) (*specs)->InstanceSize = tier;
          }
        }
      }
    }
    AddToolLabel(*cluster);
    return cluster;
  }

  // The description file, sent exactly as written.
  Result<tesseracirra::AdvancedCluster> ClusterFromFile() {
    tesseracirra::AdvancedCluster cluster;
    if (auto loaded = file::Load(filename, cluster); !loaded) return Fail(loaded.error());
    if (name.empty()) name = cluster.Name;
    return cluster;
  }

  Status Run() {
    auto request = filename.empty() ? PatchedCluster() : ClusterFromFile();
    if (!request) return Fail(request.error());
    auto updated = store->UpdateCluster(ConfigProjectID(), name, *request);
    if (!updated) return Fail(updated.error());
    return Print(*updated);
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = leaf::OutputCommand(opts,
                                 {.use = "update [clusterName]",
                                  .shortText = "Update a Tessera cluster.",
                                  .args = require::MaximumNArgs(1),
                                  .argName = "clusterName",
                                  .argDescription = "Name of the cluster to update."},
                                 "Updating cluster '{{.Name}}'.\n");
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->tier, "tier", "", "Tier for each data-bearing server in the cluster.");
  flags.Float64Var(&opts->diskSizeGB, "diskSizeGB", 0, "Capacity, in gigabytes, of the host’s root volume.");
  flags.StringVar(&opts->tdbVersion, "tdbVersion", "", "Tessera version of the cluster to deploy.");
  flags.StringVar(&opts->filename, "file", "f", "", "Filename to use, optional file with a json cluster configuration.");
  (void)cmd->MarkFlagFilename("file");
  return cmd;
}

}  // namespace tessocli::cirra::clusters
