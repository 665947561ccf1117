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

#include "internal/wire/record.h"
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
TESSOCLI_WIRE_RECORD(ClusterStatus,
    (std::string, ChangeStatus, Send));

// Advanced process arguments of a cluster: body and answer of UpdateProcessArgs, answer of
// GetProcessArgs.
TESSOCLI_WIRE_RECORD(ProcessArgs,
    (std::string, DefaultReadConcern)
    (std::string, DefaultWriteConcern)
    (std::optional<bool>, FailIndexKeyTooLong)
    (std::optional<bool>, JavascriptEnabled)
    (std::string, MinimumEnabledTLSProtocol, Key("minimumEnabledTlsProtocol"))
    (std::optional<bool>, NoTableScan)
    (std::optional<std::int64_t>, OplogSizeMB)
    (std::optional<std::int64_t>, SampleSizeLensway)
    (std::optional<std::int64_t>, SampleRefreshIntervalLensway));

// One job that loads the sample data set into a cluster: answer of LoadSampleDataset and of
// GetSampleDatasetStatus.
TESSOCLI_WIRE_RECORD(SampleDatasetJob,
    (std::string, ClusterName, Send)
    (std::string, CompleteDate)
    (std::string, CreateDate)
    (std::string, ErrorMessage)
    (std::string, ID, Send, Key("_id"))
    (std::string, State, Send));

// Query options of ListCloudProviderRegions (keys are query keys). Each element of Providers
// adds one providers key, repeated in list order.
TESSOCLI_WIRE_RECORD(CloudProviderRegionsOptions,
    (wire::List<std::string>, Providers)
    (std::string, Tier));

// One region in which an InstanceSize is offered; Default marks the provider's default region.
TESSOCLI_WIRE_RECORD(AvailableRegion,
    (std::string, Name)
    (bool, Default));

// One instance size of a CloudProvider.
TESSOCLI_WIRE_RECORD(InstanceSize,
    (std::string, Name)
    (wire::List<AvailableRegion>, AvailableRegions));

// One provider of a CloudProviders page.
TESSOCLI_WIRE_RECORD(CloudProvider,
    (std::string, Provider)
    (wire::List<InstanceSize>, InstanceSizes));

// Page answered by ListCloudProviderRegions, returned whole.
TESSOCLI_PAGE_RECORD(CloudProviders, CloudProvider, Omit);

// Compute auto-scaling inside AutoScaling and AdvancedAutoScaling.
TESSOCLI_WIRE_RECORD(Compute,
    (std::optional<bool>, Enabled)
    (std::optional<bool>, ScaleDownEnabled)
    (std::string, MinInstanceSize)
    (std::string, MaxInstanceSize));

// Auto-scaling settings of a Cluster and of its ProviderSettings.
TESSOCLI_WIRE_RECORD(AutoScaling,
    (std::optional<bool>, AutoIndexingEnabled)
    (std::optional<tesseracirra::Compute>, Compute)
    (std::optional<bool>, DiskGBEnabled));

// Business-intelligence connector settings of Cluster and AdvancedCluster.
TESSOCLI_WIRE_RECORD(Lensway,
    (std::optional<bool>, Enabled)
    (std::string, ReadPreference));

// A key and value attached to a Cluster, an AdvancedCluster or a database user.
TESSOCLI_WIRE_RECORD(Label,
    (std::string, Key)
    (std::string, Value));

// Cloud-provider settings of a Cluster.
TESSOCLI_WIRE_RECORD(ProviderSettings,
    (std::string, BackingProviderName)
    (std::optional<std::int64_t>, DiskIOPS)
    (std::string, DiskTypeName)
    (std::optional<bool>, EncryptEBSVolume)
    (std::string, InstanceSizeName)
    (std::string, ProviderName)
    (std::string, RegionName)
    (std::string, VolumeType)
    (std::optional<tesseracirra::AutoScaling>, AutoScaling));

// Node counts and election priority of one region: the value type of the ReplicationSpec map of
// Cluster and of the RegionsConfig map of ReplicationSpec.
TESSOCLI_WIRE_RECORD(RegionsConfig,
    (std::optional<std::int64_t>, AnalyticsNodes)
    (std::optional<std::int64_t>, ElectableNodes)
    (std::optional<std::int64_t>, Priority)
    (std::optional<std::int64_t>, ReadOnlyNodes));

// One zone of a Cluster.
TESSOCLI_WIRE_RECORD(ReplicationSpec,
    (std::string, ID, Key("id"))
    (std::optional<std::int64_t>, NumShards)
    (std::string, ZoneName)
    (wire::Map<tesseracirra::RegionsConfig>, RegionsConfig));

// One endpoint of a PrivateEndpoint.
TESSOCLI_WIRE_RECORD(Endpoint,
    (std::string, EndpointID, Key("endpointId"))
    (std::string, ProviderName)
    (std::string, Region));

// Connection strings through one private endpoint, inside ConnectionStrings.
TESSOCLI_WIRE_RECORD(PrivateEndpoint,
    (std::string, ConnectionString)
    (wire::List<Endpoint>, Endpoints)
    (std::string, SRVConnectionString, Key("srvConnectionString"))
    (std::string, Type));

// Connection strings of Cluster and AdvancedCluster.
TESSOCLI_WIRE_RECORD(ConnectionStrings,
    (std::string, Standard)
    (std::string, StandardSrv)
    (wire::List<tesseracirra::PrivateEndpoint>, PrivateEndpoint)
    (wire::Map<std::string>, AwsPrivateLink)
    (wire::Map<std::string>, AwsPrivateLinkSrv)
    (std::string, Private)
    (std::string, PrivateSrv));

// Cluster description of API version 1.0: body and answer of Clusters.Create and
// Clusters.Update, answer of Clusters.Get, element of clustersResponse; also the answer of the
// serverless-instance operations and the element of their page ClustersResponse.
TESSOCLI_WIRE_RECORD(Cluster,
    (std::optional<tesseracirra::AutoScaling>, AutoScaling)
    (std::optional<bool>, BackupEnabled)
    (std::optional<tesseracirra::Lensway>, Lensway)
    (std::string, ClusterType)
    (std::optional<double>, DiskSizeGB)
    (std::string, EncryptionAtRestProvider)
    (wire::List<Label>, Labels)
    (std::string, ID, Key("id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, TesseraVersion)
    (std::string, TesseraMajorVersion)
    (std::string, TessoURI)
    (std::string, TessoURIUpdated)
    (std::string, TessoURIWithOptions)
    (std::string, Name)
    (std::string, CreateDate)
    (std::optional<std::int64_t>, NumShards)
    (std::optional<bool>, Paused)
    (std::optional<bool>, PitEnabled)
    (std::optional<bool>, ProviderBackupEnabled)
    (std::optional<tesseracirra::ProviderSettings>, ProviderSettings)
    (std::optional<std::int64_t>, ReplicationFactor)
    (wire::Map<RegionsConfig>, ReplicationSpec)
    (wire::List<tesseracirra::ReplicationSpec>, ReplicationSpecs)
    (std::string, SrvAddress)
    (std::string, StateName)
    (std::optional<tesseracirra::ConnectionStrings>, ConnectionStrings)
    (wire::List<Link>, Links));

// Page answered by Clusters.List; the method returns its Results.
TESSOCLI_PAGE_RECORD(clustersResponse, Cluster, Omit);

// Hardware of the electable, read-only or analytics nodes of an AdvancedRegionConfig.
TESSOCLI_WIRE_RECORD(Specs,
    (std::optional<std::int64_t>, DiskIOPS)
    (std::string, EbsVolumeType)
    (std::string, InstanceSize)
    (std::optional<std::int64_t>, NodeCount));

// Disk auto-scaling switch inside AdvancedAutoScaling.
TESSOCLI_WIRE_RECORD(DiskGB,
    (std::optional<bool>, Enabled));

// Auto-scaling settings of an AdvancedRegionConfig.
TESSOCLI_WIRE_RECORD(AdvancedAutoScaling,
    (std::optional<tesseracirra::DiskGB>, DiskGB)
    (std::optional<tesseracirra::Compute>, Compute));

// One region of an AdvancedReplicationSpec, with the hardware of its three node kinds.
TESSOCLI_WIRE_RECORD(AdvancedRegionConfig,
    (std::optional<Specs>, AnalyticsSpecs)
    (std::optional<Specs>, ElectableSpecs)
    (std::optional<Specs>, ReadOnlySpecs)
    (std::optional<AdvancedAutoScaling>, AutoScaling)
    (std::string, BackingProviderName)
    (std::optional<std::int64_t>, Priority)
    (std::string, ProviderName)
    (std::string, RegionName));

// One zone of an AdvancedCluster.
TESSOCLI_WIRE_RECORD(AdvancedReplicationSpec,
    (std::int64_t, NumShards)
    (std::string, ID, Key("id"))
    (std::string, ZoneName)
    (wire::List<AdvancedRegionConfig>, RegionConfigs));

// Cluster description of API version 1.5: body and answer of AdvancedClusters.Create and
// AdvancedClusters.Update, answer of AdvancedClusters.Get, element of AdvancedClustersResponse;
// also the cluster description file of the cloud cluster commands.
TESSOCLI_WIRE_RECORD(AdvancedCluster,
    (std::optional<bool>, BackupEnabled)
    (std::optional<tesseracirra::Lensway>, Lensway)
    (std::string, ClusterType)
    (std::optional<tesseracirra::ConnectionStrings>, ConnectionStrings)
    (std::optional<double>, DiskSizeGB)
    (std::string, EncryptionAtRestProvider)
    (std::string, GroupID, Key("groupId"))
    (std::string, ID, Key("id"))
    (wire::List<Label>, Labels)
    (std::string, TesseraMajorVersion)
    (std::string, TesseraVersion)
    (std::string, Name)
    (std::optional<bool>, Paused)
    (std::optional<bool>, PitEnabled)
    (std::string, StateName)
    (wire::List<AdvancedReplicationSpec>, ReplicationSpecs)
    (std::string, CreateDate)
    (std::string, RootCertType)
    (std::string, VersionReleaseSystem));

// Page answered by AdvancedClusters.List, returned whole.
TESSOCLI_PAGE_RECORD(AdvancedClustersResponse, AdvancedCluster, Omit);

// One database process of a project: element of processesResponse.
TESSOCLI_WIRE_RECORD(Process,
    (std::string, Created, Send)
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, Hostname, Send)
    (std::string, ID, Send, Key("id"))
    (std::string, LastPing, Send)
    (wire::List<Link>, Links, Send)
    (std::int64_t, Port, Send)
    (std::string, ShardName, Send)
    (std::string, ReplicaSetName, Send)
    (std::string, TypeName, Send)
    (std::string, Version, Send)
    (std::string, UserAlias, Send));

// Page answered by Processes.List; the method returns its Results.
TESSOCLI_PAGE_RECORD(processesResponse, Process, Omit);

// Query options of Processes.List (keys are query keys); the paging options of ListOptions come
// first, at the top level of the query.
TESSOCLI_WIRE_RECORD(ProcessesListOptions,
    (tesseracirra::ListOptions, ListOptions, Embed)  // embedded
    (std::string, ClusterID, Key("clusterId")));

// One managed namespace of a global cluster: body of AddManagedNamespace, source of the query
// of DeleteManagedNamespace, element of GlobalCluster.
TESSOCLI_WIRE_RECORD(ManagedNamespace,
    (std::string, Db, Send)
    (std::string, Collection, Send)
    (std::string, CustomShardKey)
    (std::optional<bool>, IsCustomShardKeyHashed)
    (std::optional<bool>, IsShardKeyUnique));

// Global-write settings of a cluster: answer of every GlobalClusters operation.
TESSOCLI_WIRE_RECORD(GlobalCluster,
    (wire::Map<std::string>, CustomZoneMapping, Send)
    (wire::List<ManagedNamespace>, ManagedNamespaces, Send));

// One mapping of a location to a zone, element of CustomZoneMappingsRequest.
TESSOCLI_WIRE_RECORD(CustomZoneMapping,
    (std::string, Location, Send)
    (std::string, Zone, Send));

// Body of AddCustomZoneMappings.
TESSOCLI_WIRE_RECORD(CustomZoneMappingsRequest,
    (wire::List<CustomZoneMapping>, CustomZoneMappings, Send));

// Options of an IndexConfiguration; also the options of an index entry of the automation
// configuration document.
TESSOCLI_WIRE_RECORD(IndexOptions,
    (bool, Background)
    (std::optional<wire::Map<wire::Any>>, PartialFilterExpression)
    (std::optional<wire::Map<wire::Any>>, StorageEngine)
    (std::optional<wire::Map<std::int64_t>>, Weights)
    (std::string, DefaultLanguage, Key("default_language"))
    (std::string, LanguageOverride, Key("language_override"))
    (std::int64_t, TextIndexVersion)
    (std::int64_t, TwodsphereIndexVersion, Key("2dsphereIndexVersion"))
    (std::int64_t, Bits)
    (bool, Unique)
    (bool, Sparse)
    (std::int64_t, GeoMin, Key("min"))
    (std::int64_t, GeoMax, Key("max"))
    (std::int64_t, BucketSize)
    (std::string, Name)
    (std::int64_t, ExpireAfterSeconds)
    // An automation document's index goes back as it came: a present
    // `expireAfterSeconds: 0`, and keys this record does not model.
    (wire::Extras, Rest, Extras));

// Collation of an IndexConfiguration; also the collation of an index entry of the automation
// configuration document.
TESSOCLI_WIRE_RECORD(CollationOptions,
    (std::string, Locale)
    (bool, CaseLevel)
    (std::string, CaseFirst)
    (std::int64_t, Strength)
    (bool, NumericOrdering)
    (std::string, Alternate)
    (std::string, MaxVariable)
    (bool, Normalization)
    (bool, Backwards)
    (wire::Extras, Rest, Extras));

// Body of Indexes.Create, a rolling index build; each element of Keys is a one-entry map from a
// field name to an index type.
TESSOCLI_WIRE_RECORD(IndexConfiguration,
    (std::string, DB, Send, Key("db"))
    (std::string, Collection, Send)
    (wire::List<wire::Map<std::string>>, Keys, Send)
    (std::optional<IndexOptions>, Options)
    (std::optional<CollationOptions>, Collation));

// Answer of IPInfo.Get.
TESSOCLI_WIRE_RECORD(IPInfo,
    (std::string, CurrentIPv4Address, Send, Key("currentIpv4Address")));
}  // namespace tessocli::tesseracirra
