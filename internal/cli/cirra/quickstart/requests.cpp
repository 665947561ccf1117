// The records quick start sends, and the texts made from them. The run step
// has upper-cased the provider and the region by then.
#include <fmt/format.h>

#include <algorithm>

#include "internal/cli/cirra/clusters/cluster_request.h"
#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/convert/roles.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/security_records.h"

namespace tessocli::cirra::quickstart {
namespace {

// The comment on every access-list entry quick start adds.
constexpr const char* kAccessListComment = "IP added with tessocli cirra quickstart";
// The tool label value on every cluster quick start creates.
constexpr const char* kQuickstartLabelValue = "Tessera CLI Quickstart";
// The disk size the summary shows for a shared tier, whose request names none.
constexpr double kSharedTierDiskSizeGB = 0.5;

// The summary's text for a flag.
const char* YesNo(bool yes) { return yes ? "Yes" : "No"; }

}  // namespace

// A shared tier sends no disk size. Otherwise the service's default for the provider and tier is
// used; the tests expect 32 for AZURE M10 and 0 for a tier the table lacks.
std::optional<double> Opts::diskSizeGB() const {
  if (clusters::IsTenantTier(tier)) return std::nullopt;
  return tesseracirra::DefaultDiskSizeGB(Provider, tier);
}

// One REPLICASET cluster with one zone and one region config at priority 7. A shared tier is named
// TENANT with the real provider as backing and has no node count. A dedicated tier names the
// provider itself and gets 3 nodes. For example, M2 on GCP gives TENANT backed by GCP.
tesseracirra::AdvancedCluster Opts::newCluster(const std::string& majorVersion) const {
  const bool shared = clusters::IsTenantTier(tier);
  tesseracirra::AdvancedRegionConfig region{.ElectableSpecs = tesseracirra::Specs{.InstanceSize = tier},
                                            .Priority = 7,
                                            .ProviderName = shared ? "TENANT" : Provider,
                                            .RegionName = Region};
  if (shared) {
    region.BackingProviderName = Provider;
  } else {
    region.ElectableSpecs->NodeCount = 3;
  }
  tesseracirra::AdvancedReplicationSpec zone{.NumShards = 1, .ZoneName = "Zone 1"};
  zone.RegionConfigs.push_back(std::move(region));

  tesseracirra::AdvancedCluster cluster{
      .ClusterType = "REPLICASET", .DiskSizeGB = diskSizeGB(), .GroupID = ProjectID, .Name = ClusterName};
  cluster.Labels.push_back({.Key = std::string(clusters::kToolLabelKey), .Value = kQuickstartLabelValue});
  cluster.ReplicationSpecs.push_back(std::move(zone));
  // Only a dedicated tier carries the version, and createCluster passes "" for a shared one
  // anyway.
  if (!shared) cluster.TesseraMajorVersion = majorVersion;
  return cluster;
}

// Authenticates against admin with every external auth type off and the single cirraAdmin role.
tesseracirra::DatabaseUser Opts::newDatabaseUser() const {
  return {.DatabaseName = "admin",
          .LDAPAuthType = "NONE",
          .X509Type = "NONE",
          .AWSIAMType = "NONE",
          .GroupID = ProjectID,
          .Roles = convert::BuildCirraRoles({"cirraAdmin"}),
          .Password = DBUserPassword,
          .Username = DBUsername};
}

// One entry per address, in order; no addresses gives an empty request.
std::vector<tesseracirra::ProjectIPAccessList> Opts::newAccessListEntries() const {
  std::vector<tesseracirra::ProjectIPAccessList> entries;
  for (const std::string& address : IPAddresses) {
    entries.push_back({.Comment = kAccessListComment, .GroupID = ProjectID, .IPAddress = address});
  }
  return entries;
}

// A shared tier has no disk size, so the summary shows 0.5; several addresses are joined with ",
// ".
std::string Opts::summary() const {
  return fmt::format(
      "\n[Summary of changes]\n"
      "Cluster Name:\t\t\t\t{}\n"
      "Cluster Tier:\t\t\t\t{}\n"
      "Cloud Provider:\t\t\t\t{}\n"
      "Region:\t\t\t\t\t{}\n"
      "Cluster Disk Size (GiB):\t\t{:.1f}\n"
      "Database Username:\t\t\t{}\n"
      "Allow connections from (IP Address):\t{}\n"
      "Load sample data:\t\t\t{}\n"
      "Open shell:\t\t\t\t{}\n",
      ClusterName, tier, Provider, Region, diskSizeGB().value_or(kSharedTierDiskSizeGB), DBUsername,
      fmt::join(IPAddresses, ", "), YesNo(!SkipSampleData), YesNo(runTessoShell));
}

// Reads only the first provider's first instance size. A present size with no regions gives an
// empty list, not an error.
Result<std::vector<std::string>> RegionNames(const tesseracirra::CloudProviders& answer) {
  if (answer.Results.empty() || answer.Results.front().InstanceSizes.empty()) {
    return Fail("no regions available");
  }
  const auto& regions = answer.Results.front().InstanceSizes.front().AvailableRegions;
  std::vector<std::string> names;
  auto preferred = std::ranges::find_if(regions, [](const auto& region) { return region.Default; });
  if (preferred != regions.end()) names.push_back(preferred->Name);
  for (auto it = regions.begin(); it != regions.end(); ++it) {
    if (it != preferred) names.push_back(it->Name);
  }
  return names;
}

}  // namespace tessocli::cirra::quickstart
