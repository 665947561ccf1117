/*
 * Builds the cluster create command. It assembles an AdvancedCluster either from a JSON or YAML
 * description file or from flags, then posts it through the store. Before the call, the prepare
 * step RequireFlagsWithoutFile makes provider, region and a name mandatory only when no file is
 * given. NewCluster loads or fills the cluster, lets the name argument override, adds the tool
 * label and sets the configured project. The store's reply is printed with kCreateTemplate.
 */
#include "internal/cli/cirra/clusters/cluster_request.h"
#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/default_version.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/file/load.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::clusters {
namespace {

constexpr const char* kCreateTemplate = "Deploying cluster '{{.Name}}'.\n";

}  // namespace

struct CreateOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string name;
  std::string provider;
  std::string region;
  std::string tier;
  std::int64_t members = 0;
  std::int64_t shards = 0;
  std::string clusterType;
  double diskSizeGB = 0;
  bool backup = false;
  bool lensway = false;
  std::string tdbVersion;
  std::string filename;

  // Without a file the flags describe the cluster: its provider and region
  // are required, and so is its name.
  Status RequireFlagsWithoutFile(cmdline::Command& c, const cmdline::ArgList& args) {
    // A description file carries provider, region and name itself, so nothing is required when one
    // is given.
    if (!filename.empty()) return Ok();
    // The flags are only marked here; their error comes later from the framework's required-flag
    // check. A missing name fails at once with "cluster name missing", as the e2e failure cases
    // show.
    if (auto marked = c.MarkFlagRequired("provider"); !marked) return marked;
    if (auto marked = c.MarkFlagRequired("region"); !marked) return marked;
    if (args.empty()) return Fail("cluster name missing");
    return Ok();
  }

  void FillFromFlags(tesseracirra::AdvancedCluster& cluster) const {
    // Tenant tiers go out under provider "TENANT", with the cloud in BackingProviderName and no
    // node count or disk size. For example, the default M2 with --provider AWS yields providerName
    // TENANT and backingProviderName AWS.
    const bool tenant = IsTenantTier(tier);
    tesseracirra::AdvancedRegionConfig region_config;
    region_config.RegionName = region;
    region_config.Priority = 7;
    region_config.ProviderName = tenant ? "TENANT" : provider;
    region_config.ElectableSpecs = tesseracirra::Specs{.InstanceSize = tier};
    if (tenant) {
      region_config.BackingProviderName = provider;
    } else {
      // Only dedicated tiers send the member count; --members defaults to 3.
      region_config.ElectableSpecs->NodeCount = members;
    }
    // Read-only specs always go out with zero nodes and the same instance size as the electable
    // ones.
    region_config.ReadOnlySpecs = tesseracirra::Specs{.InstanceSize = tier, .NodeCount = 0};

    tesseracirra::AdvancedReplicationSpec spec;
    // --shards sets the count of the single replication spec whatever --type is; for example,
    // SHARDED with --shards 2 sends numShards 2.
    spec.NumShards = shards;
    spec.ZoneName = "Zone 1";
    spec.RegionConfigs.push_back(std::move(region_config));

    cluster.ClusterType = clusterType;
    cluster.ReplicationSpecs.push_back(std::move(spec));
    // --backup turns on both cloud backup and point-in-time restore.
    if (backup) {
      cluster.BackupEnabled = true;
      cluster.PitEnabled = true;
    }
    if (lensway) cluster.Lensway = tesseracirra::Lensway{.Enabled = true};
    // The 2 GB flag default is therefore sent only for dedicated tiers.
    if (!tenant) cluster.DiskSizeGB = diskSizeGB;
    cluster.TesseraMajorVersion = tdbVersion;
  }

  Result<tesseracirra::AdvancedCluster> NewCluster() {
    tesseracirra::AdvancedCluster cluster;
    if (!filename.empty()) {
      if (auto loaded = file::Load(filename, cluster); !loaded) return Fail(loaded.error());
      // A file's read-only attributes, such as id and state, are stripped before posting. Update's
      // file path does not strip them.
      RemoveReadOnlyAttributes(cluster);
    } else {
      FillFromFlags(cluster);
    }
    // A name argument wins over the file's.
    if (!name.empty()) cluster.Name = name;
    // Per the e2e cases, an existing identical tool label is not doubled, while a label with the
    // same key but another value is kept beside the new one.
    AddToolLabel(cluster);
    // The configured project always replaces any group ID from the file.
    cluster.GroupID = ConfigProjectID();
    return cluster;
  }
};

namespace {

void AddOwnFlags(cmdline::Command& cmd, CreateOpts& opts) {
  // The service's default version, when it can be had while the tree is built.
  std::string default_version = cli::DefaultTesseraMajorVersion().value_or("");
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.provider, "provider", "", cli::usage::Provider);
  flags.StringVar(&opts.region, "region", "r", "", kRegionUsage);
  // Read only for dedicated tiers.
  flags.Int64Var(&opts.members, "members", "m", 3, "Number of members in the replica set.");
  flags.StringVar(&opts.tier, "tier", "M2", cli::usage::Tier);
  // Read only for dedicated tiers.
  flags.Float64Var(&opts.diskSizeGB, "diskSizeGB", 2, cli::usage::DiskSizeGB);
  flags.StringVar(&opts.tdbVersion, "tdbVersion", default_version, cli::usage::TesseraVersion);
  flags.BoolVar(&opts.backup, "backup", false, "If true, enables Continuous Cloud Backup for your cluster.");
  flags.BoolVar(&opts.lensway, "lensway", false, "If true, enables Lensway for Cirra on the cluster.");
  flags.StringVar(&opts.filename, "file", "f", "", cli::usage::ClusterFile);
  (void)cmd.MarkFlagFilename("file");
  flags.StringVar(&opts.clusterType, "type", "REPLICASET",
                  "Type of the cluster that you want to create.\nValid values: REPLICASET|SHARDED.");
  flags.Int64Var(&opts.shards, "shards", "s", 1, "Number of shards in the cluster.");
}

}  // namespace

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  // The Prepare step runs RequireFlagsWithoutFile before the store call. The printed name comes
  // from the store's reply: "create other -f c.yaml" prints 'c1' when the service answers c1.
  return cli::DescribeCommand(
      opts,
      {.use = "create [name]",
       .shortText = "Create a Tessera cluster for your project.",
       .args = require::MaximumNArgs(1),
       .argName = "clusterName",
       .argDescription = "Name of the cluster. The cluster name cannot be changed after the cluster "
                         "is created. Cluster name can contain ASCII letters, numbers, and hyphen.",
       .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
      kCreateTemplate, {cli::Prepare(&CreateOpts::RequireFlagsWithoutFile), cli::Printing},
      [](store::ClusterCreator& store, CreateOpts& opts) -> Result<tesseracirra::AdvancedCluster> {
        // A load failure, such as a missing file, returns here before any request is sent.
        auto request = opts.NewCluster();
        if (!request) return Fail(request.error());
        return store.CreateCluster(*request);
      });
}

}  // namespace tessocli::cirra::clusters
