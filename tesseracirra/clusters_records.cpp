/*
 * Holds the default disk-size table and its lookup, the two sets of user types whose users
 * authenticate externally, and one wire definition for each record the header declares, in the
 * header's order.
 */
#include "tesseracirra/clusters_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

// Both levels use std::less<>, so find takes a std::string_view without building a std::string.
// Keys match case-sensitively, so "aws" finds nothing. The inner maps hold 23 AWS sizes, 9 GCP, 8
// AZURE and 2 TENANT.
const std::map<std::string, std::map<std::string, double, std::less<>>, std::less<>>
    DiskSizeGBDefaults = {
        {"TENANT", {{"M2", 2}, {"M5", 5}}},
        {"AWS",
         {{"M10", 10},        {"M20", 20},        {"M30", 40},    {"M40", 80},
          {"R40", 80},        {"M40_NVME", 380},  {"M50", 160},   {"R50", 160},
          {"M50_NVME", 760},  {"M60", 320},       {"R60", 320},   {"M60_NVME", 1600},
          {"M80", 750},       {"R80", 750},       {"M80_NVME", 1600}, {"M140", 1000},
          {"M200", 1500},     {"R200", 1500},     {"M200_NVME", 3100}, {"M300", 2000},
          {"R300", 2000},     {"R400", 3000},     {"M400_NVME", 4000}}},
        {"GCP",
         {{"M10", 10}, {"M20", 20}, {"M30", 40}, {"M40", 80}, {"M50", 160}, {"M60", 320},
          {"M80", 750}, {"M200", 1500}, {"M300", 2200}}},
        {"AZURE",
         {{"M10", 32}, {"M20", 32}, {"M30", 32}, {"M40", 128}, {"M50", 128}, {"M60", 128},
          {"M80", 256}, {"M200", 256}}},
};

double DefaultDiskSizeGB(std::string_view provider, std::string_view instanceSize) {
  // Two lookups, provider then size, each falling back to 0. AWS with M30 gives 40. AWS with M0
  // misses the inner map, and so does GCP with R40, since GCP lists no R sizes.
  auto sizes = DiskSizeGBDefaults.find(provider);
  if (sizes == DiskSizeGBDefaults.end()) return 0;
  auto size = sizes->second.find(instanceSize);
  return size == sizes->second.end() ? 0 : size->second;
}

// Membership compares exactly, so "managed" is not in the X.509 set. The transparent comparator
// lets contains take a string_view.
const std::set<std::string, std::less<>> externalX509Types = {"MANAGED", "CUSTOMER"};
const std::set<std::string, std::less<>> externalAWSIAMTypes = {"USER", "ROLE"};

// Each TESSOCLI_WIRE_DEFINE pairs with the TESSOCLI_WIRE_RECORD of the same name in the header,
// and these lines follow the header's order.
TESSOCLI_WIRE_DEFINE(ClusterStatus);
TESSOCLI_WIRE_DEFINE(ProcessArgs);
TESSOCLI_WIRE_DEFINE(SampleDatasetJob);
TESSOCLI_WIRE_DEFINE(CloudProviderRegionsOptions);
TESSOCLI_WIRE_DEFINE(AvailableRegion);
TESSOCLI_WIRE_DEFINE(InstanceSize);
TESSOCLI_WIRE_DEFINE(CloudProvider);
TESSOCLI_WIRE_DEFINE(CloudProviders);
TESSOCLI_WIRE_DEFINE(Compute);
TESSOCLI_WIRE_DEFINE(AutoScaling);
TESSOCLI_WIRE_DEFINE(Lensway);
TESSOCLI_WIRE_DEFINE(Label);
TESSOCLI_WIRE_DEFINE(ProviderSettings);
TESSOCLI_WIRE_DEFINE(RegionsConfig);
TESSOCLI_WIRE_DEFINE(ReplicationSpec);
TESSOCLI_WIRE_DEFINE(Endpoint);
TESSOCLI_WIRE_DEFINE(PrivateEndpoint);
TESSOCLI_WIRE_DEFINE(ConnectionStrings);
TESSOCLI_WIRE_DEFINE(Cluster);
TESSOCLI_WIRE_DEFINE(clustersResponse);
TESSOCLI_WIRE_DEFINE(Specs);
TESSOCLI_WIRE_DEFINE(DiskGB);
TESSOCLI_WIRE_DEFINE(AdvancedAutoScaling);
TESSOCLI_WIRE_DEFINE(AdvancedRegionConfig);
TESSOCLI_WIRE_DEFINE(AdvancedReplicationSpec);
TESSOCLI_WIRE_DEFINE(AdvancedCluster);
TESSOCLI_WIRE_DEFINE(AdvancedClustersResponse);
TESSOCLI_WIRE_DEFINE(Process);
TESSOCLI_WIRE_DEFINE(processesResponse);
TESSOCLI_WIRE_DEFINE(ProcessesListOptions);
TESSOCLI_WIRE_DEFINE(ManagedNamespace);
TESSOCLI_WIRE_DEFINE(GlobalCluster);
TESSOCLI_WIRE_DEFINE(CustomZoneMapping);
TESSOCLI_WIRE_DEFINE(CustomZoneMappingsRequest);
TESSOCLI_WIRE_DEFINE(IndexOptions);
TESSOCLI_WIRE_DEFINE(CollationOptions);
TESSOCLI_WIRE_DEFINE(IndexConfiguration);
TESSOCLI_WIRE_DEFINE(IPInfo);

}  // namespace tessocli::tesseracirra
