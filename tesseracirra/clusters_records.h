#pragma once
// Records of clusters (description forms 1.0 and 1.5), processes, global
// clusters, rolling index builds and the caller's address, with the default
// disk sizes and the user types that authenticate externally.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "internal/wire/type.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// Default disk size in gigabytes by provider name and instance size, both
// upper case as the service writes them.
extern const std::map<std::string, std::map<std::string, double, std::less<>>, std::less<>>
    DiskSizeGBDefaults;

// The default disk size of a provider and instance size; 0 when the table has none.
double DefaultDiskSizeGB(std::string_view provider, std::string_view instanceSize);

// X.509 and AWS IAM user types whose database users authenticate against "$external".
extern const std::set<std::string, std::less<>> externalX509Types;
extern const std::set<std::string, std::less<>> externalAWSIAMTypes;

// Answer of Clusters.Status, returned by value.
struct ClusterStatus {
  std::string ChangeStatus;
  bool operator==(const ClusterStatus&) const = default;
};
TESSOCLI_WIRE_DECLARE(ClusterStatus);

// Advanced process arguments of a cluster: body and answer of UpdateProcessArgs, answer of
// GetProcessArgs.
struct ProcessArgs {
  std::string DefaultReadConcern;
  std::string DefaultWriteConcern;
  std::optional<bool> FailIndexKeyTooLong;
  std::optional<bool> JavascriptEnabled;
  std::string MinimumEnabledTLSProtocol;
  std::optional<bool> NoTableScan;
  std::optional<std::int64_t> OplogSizeMB;
  std::optional<std::int64_t> SampleSizeLensway;
  std::optional<std::int64_t> SampleRefreshIntervalLensway;
  bool operator==(const ProcessArgs&) const = default;
};
TESSOCLI_WIRE_DECLARE(ProcessArgs);

// One job that loads the sample data set into a cluster: answer of LoadSampleDataset and of
// GetSampleDatasetStatus.
struct SampleDatasetJob {
  std::string ClusterName;
  std::string CompleteDate;
  std::string CreateDate;
  std::string ErrorMessage;
  std::string ID;
  std::string State;
  bool operator==(const SampleDatasetJob&) const = default;
};
TESSOCLI_WIRE_DECLARE(SampleDatasetJob);

// Query options of ListCloudProviderRegions (keys are query keys). Each element of Providers
// adds one providers key, repeated in list order.
struct CloudProviderRegionsOptions {
  wire::List<std::string> Providers;
  std::string Tier;
  bool operator==(const CloudProviderRegionsOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(CloudProviderRegionsOptions);

// One region in which an InstanceSize is offered; Default marks the provider's default region.
struct AvailableRegion {
  std::string Name;
  bool Default = false;
  bool operator==(const AvailableRegion&) const = default;
};
TESSOCLI_WIRE_DECLARE(AvailableRegion);

// One instance size of a CloudProvider.
struct InstanceSize {
  std::string Name;
  wire::List<AvailableRegion> AvailableRegions;
  bool operator==(const InstanceSize&) const = default;
};
TESSOCLI_WIRE_DECLARE(InstanceSize);

// One provider of a CloudProviders page.
struct CloudProvider {
  std::string Provider;
  wire::List<InstanceSize> InstanceSizes;
  bool operator==(const CloudProvider&) const = default;
};
TESSOCLI_WIRE_DECLARE(CloudProvider);

// Page answered by ListCloudProviderRegions, returned whole.
struct CloudProviders {
  wire::List<Link> Links;
  wire::List<CloudProvider> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const CloudProviders&) const = default;
};
TESSOCLI_WIRE_DECLARE(CloudProviders);

// Compute auto-scaling inside AutoScaling and AdvancedAutoScaling.
struct Compute {
  std::optional<bool> Enabled;
  std::optional<bool> ScaleDownEnabled;
  std::string MinInstanceSize;
  std::string MaxInstanceSize;
  bool operator==(const Compute&) const = default;
};
TESSOCLI_WIRE_DECLARE(Compute);

// Auto-scaling settings of a Cluster and of its ProviderSettings.
struct AutoScaling {
  std::optional<bool> AutoIndexingEnabled;
  std::optional<tesseracirra::Compute> Compute;
  std::optional<bool> DiskGBEnabled;
  bool operator==(const AutoScaling&) const = default;
};
TESSOCLI_WIRE_DECLARE(AutoScaling);

// Business-intelligence connector settings of Cluster and AdvancedCluster.
struct Lensway {
  std::optional<bool> Enabled;
  std::string ReadPreference;
  bool operator==(const Lensway&) const = default;
};
TESSOCLI_WIRE_DECLARE(Lensway);

// A key and value attached to a Cluster, an AdvancedCluster or a database user.
struct Label {
  std::string Key;
  std::string Value;
  bool operator==(const Label&) const = default;
};
TESSOCLI_WIRE_DECLARE(Label);

// Cloud-provider settings of a Cluster.
struct ProviderSettings {
  std::string BackingProviderName;
  std::optional<std::int64_t> DiskIOPS;
  std::string DiskTypeName;
  std::optional<bool> EncryptEBSVolume;
  std::string InstanceSizeName;
  std::string ProviderName;
  std::string RegionName;
  std::string VolumeType;
  std::optional<tesseracirra::AutoScaling> AutoScaling;
  bool operator==(const ProviderSettings&) const = default;
};
TESSOCLI_WIRE_DECLARE(ProviderSettings);

// Node counts and election priority of one region: the value type of the ReplicationSpec map of
// Cluster and of the RegionsConfig map of ReplicationSpec.
struct RegionsConfig {
  std::optional<std::int64_t> AnalyticsNodes;
  std::optional<std::int64_t> ElectableNodes;
  std::optional<std::int64_t> Priority;
  std::optional<std::int64_t> ReadOnlyNodes;
  bool operator==(const RegionsConfig&) const = default;
};
TESSOCLI_WIRE_DECLARE(RegionsConfig);

// One zone of a Cluster.
struct ReplicationSpec {
  std::string ID;
  std::optional<std::int64_t> NumShards;
  std::string ZoneName;
  wire::Map<tesseracirra::RegionsConfig> RegionsConfig;
  bool operator==(const ReplicationSpec&) const = default;
};
TESSOCLI_WIRE_DECLARE(ReplicationSpec);

// One endpoint of a PrivateEndpoint.
struct Endpoint {
  std::string EndpointID;
  std::string ProviderName;
  std::string Region;
  bool operator==(const Endpoint&) const = default;
};
TESSOCLI_WIRE_DECLARE(Endpoint);

// Connection strings through one private endpoint, inside ConnectionStrings.
struct PrivateEndpoint {
  std::string ConnectionString;
  wire::List<Endpoint> Endpoints;
  std::string SRVConnectionString;
  std::string Type;
  bool operator==(const PrivateEndpoint&) const = default;
};
TESSOCLI_WIRE_DECLARE(PrivateEndpoint);

// Connection strings of Cluster and AdvancedCluster.
struct ConnectionStrings {
  std::string Standard;
  std::string StandardSrv;
  wire::List<tesseracirra::PrivateEndpoint> PrivateEndpoint;
  wire::Map<std::string> AwsPrivateLink;
  wire::Map<std::string> AwsPrivateLinkSrv;
  std::string Private;
  std::string PrivateSrv;
  bool operator==(const ConnectionStrings&) const = default;
};
TESSOCLI_WIRE_DECLARE(ConnectionStrings);

// Cluster description of API version 1.0: body and answer of Clusters.Create and
// Clusters.Update, answer of Clusters.Get, element of clustersResponse; also the answer of the
// serverless-instance operations and the element of their page ClustersResponse.
struct Cluster {
  std::optional<tesseracirra::AutoScaling> AutoScaling;
  std::optional<bool> BackupEnabled;
  std::optional<tesseracirra::Lensway> Lensway;
  std::string ClusterType;
  std::optional<double> DiskSizeGB;
  std::string EncryptionAtRestProvider;
  wire::List<Label> Labels;
  std::string ID;
  std::string GroupID;
  std::string TesseraVersion;
  std::string TesseraMajorVersion;
  std::string TessoURI;
  std::string TessoURIUpdated;
  std::string TessoURIWithOptions;
  std::string Name;
  std::string CreateDate;
  std::optional<std::int64_t> NumShards;
  std::optional<bool> Paused;
  std::optional<bool> PitEnabled;
  std::optional<bool> ProviderBackupEnabled;
  std::optional<tesseracirra::ProviderSettings> ProviderSettings;
  std::optional<std::int64_t> ReplicationFactor;
  wire::Map<RegionsConfig> ReplicationSpec;
  wire::List<tesseracirra::ReplicationSpec> ReplicationSpecs;
  std::string SrvAddress;
  std::string StateName;
  std::optional<tesseracirra::ConnectionStrings> ConnectionStrings;
  wire::List<Link> Links;
  bool operator==(const Cluster&) const = default;
};
TESSOCLI_WIRE_DECLARE(Cluster);

// Page answered by Clusters.List; the method returns its Results.
struct clustersResponse {
  wire::List<Link> Links;
  wire::List<Cluster> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const clustersResponse&) const = default;
};
TESSOCLI_WIRE_DECLARE(clustersResponse);

// Hardware of the electable, read-only or analytics nodes of an AdvancedRegionConfig.
struct Specs {
  std::optional<std::int64_t> DiskIOPS;
  std::string EbsVolumeType;
  std::string InstanceSize;
  std::optional<std::int64_t> NodeCount;
  bool operator==(const Specs&) const = default;
};
TESSOCLI_WIRE_DECLARE(Specs);

// Disk auto-scaling switch inside AdvancedAutoScaling.
struct DiskGB {
  std::optional<bool> Enabled;
  bool operator==(const DiskGB&) const = default;
};
TESSOCLI_WIRE_DECLARE(DiskGB);

// Auto-scaling settings of an AdvancedRegionConfig.
struct AdvancedAutoScaling {
  std::optional<tesseracirra::DiskGB> DiskGB;
  std::optional<tesseracirra::Compute> Compute;
  bool operator==(const AdvancedAutoScaling&) const = default;
};
TESSOCLI_WIRE_DECLARE(AdvancedAutoScaling);

// One region of an AdvancedReplicationSpec, with the hardware of its three node kinds.
struct AdvancedRegionConfig {
  std::optional<Specs> AnalyticsSpecs;
  std::optional<Specs> ElectableSpecs;
  std::optional<Specs> ReadOnlySpecs;
  std::optional<AdvancedAutoScaling> AutoScaling;
  std::string BackingProviderName;
  std::optional<std::int64_t> Priority;
  std::string ProviderName;
  std::string RegionName;
  bool operator==(const AdvancedRegionConfig&) const = default;
};
TESSOCLI_WIRE_DECLARE(AdvancedRegionConfig);

// One zone of an AdvancedCluster.
struct AdvancedReplicationSpec {
  std::int64_t NumShards = 0;
  std::string ID;
  std::string ZoneName;
  wire::List<AdvancedRegionConfig> RegionConfigs;
  bool operator==(const AdvancedReplicationSpec&) const = default;
};
TESSOCLI_WIRE_DECLARE(AdvancedReplicationSpec);

// Cluster description of API version 1.5: body and answer of AdvancedClusters.Create and
// AdvancedClusters.Update, answer of AdvancedClusters.Get, element of AdvancedClustersResponse;
// also the cluster description file of the cloud cluster commands.
struct AdvancedCluster {
  std::optional<bool> BackupEnabled;
  std::optional<tesseracirra::Lensway> Lensway;
  std::string ClusterType;
  std::optional<tesseracirra::ConnectionStrings> ConnectionStrings;
  std::optional<double> DiskSizeGB;
  std::string EncryptionAtRestProvider;
  std::string GroupID;
  std::string ID;
  wire::List<Label> Labels;
  std::string TesseraMajorVersion;
  std::string TesseraVersion;
  std::string Name;
  std::optional<bool> Paused;
  std::optional<bool> PitEnabled;
  std::string StateName;
  wire::List<AdvancedReplicationSpec> ReplicationSpecs;
  std::string CreateDate;
  std::string RootCertType;
  std::string VersionReleaseSystem;
  bool operator==(const AdvancedCluster&) const = default;
};
TESSOCLI_WIRE_DECLARE(AdvancedCluster);

// Page answered by AdvancedClusters.List, returned whole.
struct AdvancedClustersResponse {
  wire::List<Link> Links;
  wire::List<AdvancedCluster> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const AdvancedClustersResponse&) const = default;
};
TESSOCLI_WIRE_DECLARE(AdvancedClustersResponse);

// One database process of a project: element of processesResponse.
struct Process {
  std::string Created;
  std::string GroupID;
  std::string Hostname;
  std::string ID;
  std::string LastPing;
  wire::List<Link> Links;
  std::int64_t Port = 0;
  std::string ShardName;
  std::string ReplicaSetName;
  std::string TypeName;
  std::string Version;
  std::string UserAlias;
  bool operator==(const Process&) const = default;
};
TESSOCLI_WIRE_DECLARE(Process);

// Page answered by Processes.List; the method returns its Results.
struct processesResponse {
  wire::List<Link> Links;
  wire::List<Process> Results;
  std::int64_t TotalCount = 0;
  bool operator==(const processesResponse&) const = default;
};
TESSOCLI_WIRE_DECLARE(processesResponse);

// Query options of Processes.List (keys are query keys); the paging options of ListOptions come
// first, at the top level of the query.
struct ProcessesListOptions {
  tesseracirra::ListOptions ListOptions;  // embedded
  std::string ClusterID;
  bool operator==(const ProcessesListOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(ProcessesListOptions);

// One managed namespace of a global cluster: body of AddManagedNamespace, source of the query
// of DeleteManagedNamespace, element of GlobalCluster.
struct ManagedNamespace {
  std::string Db;
  std::string Collection;
  std::string CustomShardKey;
  std::optional<bool> IsCustomShardKeyHashed;
  std::optional<bool> IsShardKeyUnique;
  bool operator==(const ManagedNamespace&) const = default;
};
TESSOCLI_WIRE_DECLARE(ManagedNamespace);

// Global-write settings of a cluster: answer of every GlobalClusters operation.
struct GlobalCluster {
  wire::Map<std::string> CustomZoneMapping;
  wire::List<ManagedNamespace> ManagedNamespaces;
  bool operator==(const GlobalCluster&) const = default;
};
TESSOCLI_WIRE_DECLARE(GlobalCluster);

// One mapping of a location to a zone, element of CustomZoneMappingsRequest.
struct CustomZoneMapping {
  std::string Location;
  std::string Zone;
  bool operator==(const CustomZoneMapping&) const = default;
};
TESSOCLI_WIRE_DECLARE(CustomZoneMapping);

// Body of AddCustomZoneMappings.
struct CustomZoneMappingsRequest {
  wire::List<CustomZoneMapping> CustomZoneMappings;
  bool operator==(const CustomZoneMappingsRequest&) const = default;
};
TESSOCLI_WIRE_DECLARE(CustomZoneMappingsRequest);

// Options of an IndexConfiguration; also the options of an index entry of the automation
// configuration document.
struct IndexOptions {
  bool Background = false;
  std::optional<wire::Map<wire::Any>> PartialFilterExpression;
  std::optional<wire::Map<wire::Any>> StorageEngine;
  std::optional<wire::Map<std::int64_t>> Weights;
  std::string DefaultLanguage;
  std::string LanguageOverride;
  std::int64_t TextIndexVersion = 0;
  std::int64_t TwodsphereIndexVersion = 0;
  std::int64_t Bits = 0;
  bool Unique = false;
  bool Sparse = false;
  std::int64_t GeoMin = 0;
  std::int64_t GeoMax = 0;
  std::int64_t BucketSize = 0;
  std::string Name;
  std::int64_t ExpireAfterSeconds = 0;
  bool operator==(const IndexOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(IndexOptions);

// Collation of an IndexConfiguration; also the collation of an index entry of the automation
// configuration document.
struct CollationOptions {
  std::string Locale;
  bool CaseLevel = false;
  std::string CaseFirst;
  std::int64_t Strength = 0;
  bool NumericOrdering = false;
  std::string Alternate;
  std::string MaxVariable;
  bool Normalization = false;
  bool Backwards = false;
  bool operator==(const CollationOptions&) const = default;
};
TESSOCLI_WIRE_DECLARE(CollationOptions);

// Body of Indexes.Create, a rolling index build; each element of Keys is a one-entry map from a
// field name to an index type.
struct IndexConfiguration {
  std::string DB;
  std::string Collection;
  wire::List<wire::Map<std::string>> Keys;
  std::optional<IndexOptions> Options;
  std::optional<CollationOptions> Collation;
  bool operator==(const IndexConfiguration&) const = default;
};
TESSOCLI_WIRE_DECLARE(IndexConfiguration);

// Answer of IPInfo.Get.
struct IPInfo {
  std::string CurrentIPv4Address;
  bool operator==(const IPInfo&) const = default;
};
TESSOCLI_WIRE_DECLARE(IPInfo);
}  // namespace tessocli::tesseracirra
