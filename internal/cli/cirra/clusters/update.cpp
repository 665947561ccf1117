/*
 * Builds the cluster update command, where UpdateOpts chooses between two requests. Without
 * --file, PatchedCluster reads the current cluster, strips its read-only attributes, applies the
 * flags and adds the tool label. With --file, ClusterFromFile sends the file as written and takes
 * the cluster name from it when no argument was given. Update then patches the cluster by name in
 * the configured project, and the reply is printed with the updating template.
 */
#include "internal/cli/cirra/clusters/cluster_request.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/file/load.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::clusters {

struct UpdateOpts : cli::DescribeCommandOpts {
  std::string tier;
  double diskSizeGB = 0;
  std::string tdbVersion;
  std::string filename;

  // The current cluster with the flags' changes.
  Result<tesseracirra::AdvancedCluster> PatchedCluster(store::CirraClusterDescriber& store) {
    auto cluster = store.CirraCluster(ConfigProjectID(), name);
    if (!cluster) return Fail(cluster.error());
    RemoveReadOnlyAttributes(*cluster);
    // Empty or zero flags mean no change; "--diskSizeGB 0" keeps the current size, 10 in the e2e
    // test.
    if (!tdbVersion.empty()) cluster->TesseraMajorVersion = tdbVersion;
    if (diskSizeGB > 0) cluster->DiskSizeGB = diskSizeGB;
    if (!tier.empty()) {
      for (auto& spec : cluster->ReplicationSpecs) {
        for (auto& region : spec.RegionConfigs) {
          // Only spec groups the cluster already has get the new tier; absent analytics specs stay
          // absent.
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
    // The argument wins when given; otherwise the file's name selects the cluster to patch.
    if (name.empty()) name = cluster.Name;
    return cluster;
  }

  Result<tesseracirra::AdvancedCluster> Update(store::CirraClusterGetterUpdater& store) {
    // The file path skips the GET, so only the PATCH is sent.
    auto request = filename.empty() ? PatchedCluster(store) : ClusterFromFile();
    if (!request) return Fail(request.error());
    return store.UpdateCluster(ConfigProjectID(), name, *request);
  }
};

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  auto opts = std::make_shared<UpdateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "update [clusterName]",
       .shortText = "Update a Tessera cluster.",
       .args = require::MaximumNArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster to update."},
      "Updating cluster '{{.Name}}'.\n",
      [](store::CirraClusterGetterUpdater& store, UpdateOpts& opts) { return opts.Update(store); });
  auto& flags = cmd->Flags();
  // Defaults are empty or zero so that unset flags leave the fetched cluster unchanged.
  flags.StringVar(&opts->tier, "tier", "", cli::usage::Tier);
  flags.Float64Var(&opts->diskSizeGB, "diskSizeGB", 0, cli::usage::DiskSizeGB);
  flags.StringVar(&opts->tdbVersion, "tdbVersion", "", cli::usage::TesseraVersion);
  flags.StringVar(&opts->filename, "file", "f", "", cli::usage::ClusterFile);
  (void)cmd->MarkFlagFilename("file");
  return cmd;
}

}  // namespace tessocli::cirra::clusters
