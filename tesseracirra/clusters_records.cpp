#include "tesseracirra/clusters_records.h"

#include "internal/wire/record.h"

namespace tessocli::tesseracirra {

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
  auto sizes = DiskSizeGBDefaults.find(provider);
  if (sizes == DiskSizeGBDefaults.end()) return 0;
  auto size = sizes->second.find(instanceSize);
  return size == sizes->second.end() ? 0 : size->second;
}

const std::set<std::string, std::less<>> externalX509Types = {"MANAGED", "CUSTOMER"};
const std::set<std::string, std::less<>> externalAWSIAMTypes = {"USER", "ROLE"};

TESSOCLI_RECORD(ClusterStatus,
    TESSOCLI_FIELD(ChangeStatus, "changeStatus", Send));

TESSOCLI_RECORD(ProcessArgs,
    TESSOCLI_FIELD(DefaultReadConcern, "defaultReadConcern", Omit),
    TESSOCLI_FIELD(DefaultWriteConcern, "defaultWriteConcern", Omit),
    TESSOCLI_FIELD(FailIndexKeyTooLong, "failIndexKeyTooLong", Omit),
    TESSOCLI_FIELD(JavascriptEnabled, "javascriptEnabled", Omit),
    TESSOCLI_FIELD(MinimumEnabledTLSProtocol, "minimumEnabledTlsProtocol", Omit),
    TESSOCLI_FIELD(NoTableScan, "noTableScan", Omit),
    TESSOCLI_FIELD(OplogSizeMB, "oplogSizeMB", Omit),
    TESSOCLI_FIELD(SampleSizeLensway, "sampleSizeLensway", Omit),
    TESSOCLI_FIELD(SampleRefreshIntervalLensway, "sampleRefreshIntervalLensway", Omit));

TESSOCLI_RECORD(SampleDatasetJob,
    TESSOCLI_FIELD(ClusterName, "clusterName", Send),
    TESSOCLI_FIELD(CompleteDate, "completeDate", Omit),
    TESSOCLI_FIELD(CreateDate, "createDate", Omit),
    TESSOCLI_FIELD(ErrorMessage, "errorMessage", Omit),
    TESSOCLI_FIELD(ID, "_id", Send),
    TESSOCLI_FIELD(State, "state", Send));

TESSOCLI_RECORD(CloudProviderRegionsOptions,
    TESSOCLI_FIELD(Providers, "providers", Omit),
    TESSOCLI_FIELD(Tier, "tier", Omit));

TESSOCLI_RECORD(AvailableRegion,
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(Default, "default", Omit));

TESSOCLI_RECORD(InstanceSize,
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(AvailableRegions, "availableRegions", Omit));

TESSOCLI_RECORD(CloudProvider,
    TESSOCLI_FIELD(Provider, "provider", Omit),
    TESSOCLI_FIELD(InstanceSizes, "instanceSizes", Omit));

TESSOCLI_RECORD(CloudProviders,
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Results, "results", Omit),
    TESSOCLI_FIELD(TotalCount, "totalCount", Omit));

TESSOCLI_RECORD(Compute,
    TESSOCLI_FIELD(Enabled, "enabled", Omit),
    TESSOCLI_FIELD(ScaleDownEnabled, "scaleDownEnabled", Omit),
    TESSOCLI_FIELD(MinInstanceSize, "minInstanceSize", Omit),
    TESSOCLI_FIELD(MaxInstanceSize, "maxInstanceSize", Omit));

TESSOCLI_RECORD(AutoScaling,
    TESSOCLI_FIELD(AutoIndexingEnabled, "autoIndexingEnabled", Omit),
    TESSOCLI_FIELD(Compute, "compute", Omit),
    TESSOCLI_FIELD(DiskGBEnabled, "diskGBEnabled", Omit));

TESSOCLI_RECORD(Lensway,
    TESSOCLI_FIELD(Enabled, "enabled", Omit),
    TESSOCLI_FIELD(ReadPreference, "readPreference", Omit));

TESSOCLI_RECORD(Label,
    TESSOCLI_FIELD(Key, "key", Omit),
    TESSOCLI_FIELD(Value, "value", Omit));

TESSOCLI_RECORD(ProviderSettings,
    TESSOCLI_FIELD(BackingProviderName, "backingProviderName", Omit),
    TESSOCLI_FIELD(DiskIOPS, "diskIOPS", Omit),
    TESSOCLI_FIELD(DiskTypeName, "diskTypeName", Omit),
    TESSOCLI_FIELD(EncryptEBSVolume, "encryptEBSVolume", Omit),
    TESSOCLI_FIELD(InstanceSizeName, "instanceSizeName", Omit),
    TESSOCLI_FIELD(ProviderName, "providerName", Omit),
    TESSOCLI_FIELD(RegionName, "regionName", Omit),
    TESSOCLI_FIELD(VolumeType, "volumeType", Omit),
    TESSOCLI_FIELD(AutoScaling, "autoScaling", Omit));

TESSOCLI_RECORD(RegionsConfig,
    TESSOCLI_FIELD(AnalyticsNodes, "analyticsNodes", Omit),
    TESSOCLI_FIELD(ElectableNodes, "electableNodes", Omit),
    TESSOCLI_FIELD(Priority, "priority", Omit),
    TESSOCLI_FIELD(ReadOnlyNodes, "readOnlyNodes", Omit));

TESSOCLI_RECORD(ReplicationSpec,
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(NumShards, "numShards", Omit),
    TESSOCLI_FIELD(ZoneName, "zoneName", Omit),
    TESSOCLI_FIELD(RegionsConfig, "regionsConfig", Omit));

TESSOCLI_RECORD(Endpoint,
    TESSOCLI_FIELD(EndpointID, "endpointId", Omit),
    TESSOCLI_FIELD(ProviderName, "providerName", Omit),
    TESSOCLI_FIELD(Region, "region", Omit));

TESSOCLI_RECORD(PrivateEndpoint,
    TESSOCLI_FIELD(ConnectionString, "connectionString", Omit),
    TESSOCLI_FIELD(Endpoints, "endpoints", Omit),
    TESSOCLI_FIELD(SRVConnectionString, "srvConnectionString", Omit),
    TESSOCLI_FIELD(Type, "type", Omit));

TESSOCLI_RECORD(ConnectionStrings,
    TESSOCLI_FIELD(Standard, "standard", Omit),
    TESSOCLI_FIELD(StandardSrv, "standardSrv", Omit),
    TESSOCLI_FIELD(PrivateEndpoint, "privateEndpoint", Omit),
    TESSOCLI_FIELD(AwsPrivateLink, "awsPrivateLink", Omit),
    TESSOCLI_FIELD(AwsPrivateLinkSrv, "awsPrivateLinkSrv", Omit),
    TESSOCLI_FIELD(Private, "private", Omit),
    TESSOCLI_FIELD(PrivateSrv, "privateSrv", Omit));

TESSOCLI_RECORD(Cluster,
    TESSOCLI_FIELD(AutoScaling, "autoScaling", Omit),
    TESSOCLI_FIELD(BackupEnabled, "backupEnabled", Omit),
    TESSOCLI_FIELD(Lensway, "lensway", Omit),
    TESSOCLI_FIELD(ClusterType, "clusterType", Omit),
    TESSOCLI_FIELD(DiskSizeGB, "diskSizeGB", Omit),
    TESSOCLI_FIELD(EncryptionAtRestProvider, "encryptionAtRestProvider", Omit),
    TESSOCLI_FIELD(Labels, "labels", Omit),
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(GroupID, "groupId", Omit),
    TESSOCLI_FIELD(TesseraVersion, "tesseraVersion", Omit),
    TESSOCLI_FIELD(TesseraMajorVersion, "tesseraMajorVersion", Omit),
    TESSOCLI_FIELD(TessoURI, "tessoURI", Omit),
    TESSOCLI_FIELD(TessoURIUpdated, "tessoURIUpdated", Omit),
    TESSOCLI_FIELD(TessoURIWithOptions, "tessoURIWithOptions", Omit),
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(CreateDate, "createDate", Omit),
    TESSOCLI_FIELD(NumShards, "numShards", Omit),
    TESSOCLI_FIELD(Paused, "paused", Omit),
    TESSOCLI_FIELD(PitEnabled, "pitEnabled", Omit),
    TESSOCLI_FIELD(ProviderBackupEnabled, "providerBackupEnabled", Omit),
    TESSOCLI_FIELD(ProviderSettings, "providerSettings", Omit),
    TESSOCLI_FIELD(ReplicationFactor, "replicationFactor", Omit),
    TESSOCLI_FIELD(ReplicationSpec, "replicationSpec", Omit),
    TESSOCLI_FIELD(ReplicationSpecs, "replicationSpecs", Omit),
    TESSOCLI_FIELD(SrvAddress, "srvAddress", Omit),
    TESSOCLI_FIELD(StateName, "stateName", Omit),
    TESSOCLI_FIELD(ConnectionStrings, "connectionStrings", Omit),
    TESSOCLI_FIELD(Links, "links", Omit));

TESSOCLI_RECORD(clustersResponse,
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Results, "results", Omit),
    TESSOCLI_FIELD(TotalCount, "totalCount", Omit));

TESSOCLI_RECORD(Specs,
    TESSOCLI_FIELD(DiskIOPS, "diskIOPS", Omit),
    TESSOCLI_FIELD(EbsVolumeType, "ebsVolumeType", Omit),
    TESSOCLI_FIELD(InstanceSize, "instanceSize", Omit),
    TESSOCLI_FIELD(NodeCount, "nodeCount", Omit));

TESSOCLI_RECORD(DiskGB,
    TESSOCLI_FIELD(Enabled, "enabled", Omit));

TESSOCLI_RECORD(AdvancedAutoScaling,
    TESSOCLI_FIELD(DiskGB, "diskGB", Omit),
    TESSOCLI_FIELD(Compute, "compute", Omit));

TESSOCLI_RECORD(AdvancedRegionConfig,
    TESSOCLI_FIELD(AnalyticsSpecs, "analyticsSpecs", Omit),
    TESSOCLI_FIELD(ElectableSpecs, "electableSpecs", Omit),
    TESSOCLI_FIELD(ReadOnlySpecs, "readOnlySpecs", Omit),
    TESSOCLI_FIELD(AutoScaling, "autoScaling", Omit),
    TESSOCLI_FIELD(BackingProviderName, "backingProviderName", Omit),
    TESSOCLI_FIELD(Priority, "priority", Omit),
    TESSOCLI_FIELD(ProviderName, "providerName", Omit),
    TESSOCLI_FIELD(RegionName, "regionName", Omit));

TESSOCLI_RECORD(AdvancedReplicationSpec,
    TESSOCLI_FIELD(NumShards, "numShards", Omit),
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(ZoneName, "zoneName", Omit),
    TESSOCLI_FIELD(RegionConfigs, "regionConfigs", Omit));

TESSOCLI_RECORD(AdvancedCluster,
    TESSOCLI_FIELD(BackupEnabled, "backupEnabled", Omit),
    TESSOCLI_FIELD(Lensway, "lensway", Omit),
    TESSOCLI_FIELD(ClusterType, "clusterType", Omit),
    TESSOCLI_FIELD(ConnectionStrings, "connectionStrings", Omit),
    TESSOCLI_FIELD(DiskSizeGB, "diskSizeGB", Omit),
    TESSOCLI_FIELD(EncryptionAtRestProvider, "encryptionAtRestProvider", Omit),
    TESSOCLI_FIELD(GroupID, "groupId", Omit),
    TESSOCLI_FIELD(ID, "id", Omit),
    TESSOCLI_FIELD(Labels, "labels", Omit),
    TESSOCLI_FIELD(TesseraMajorVersion, "tesseraMajorVersion", Omit),
    TESSOCLI_FIELD(TesseraVersion, "tesseraVersion", Omit),
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(Paused, "paused", Omit),
    TESSOCLI_FIELD(PitEnabled, "pitEnabled", Omit),
    TESSOCLI_FIELD(StateName, "stateName", Omit),
    TESSOCLI_FIELD(ReplicationSpecs, "replicationSpecs", Omit),
    TESSOCLI_FIELD(CreateDate, "createDate", Omit),
    TESSOCLI_FIELD(RootCertType, "rootCertType", Omit),
    TESSOCLI_FIELD(VersionReleaseSystem, "versionReleaseSystem", Omit));

TESSOCLI_RECORD(AdvancedClustersResponse,
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Results, "results", Omit),
    TESSOCLI_FIELD(TotalCount, "totalCount", Omit));

TESSOCLI_RECORD(Process,
    TESSOCLI_FIELD(Created, "created", Send),
    TESSOCLI_FIELD(GroupID, "groupId", Send),
    TESSOCLI_FIELD(Hostname, "hostname", Send),
    TESSOCLI_FIELD(ID, "id", Send),
    TESSOCLI_FIELD(LastPing, "lastPing", Send),
    TESSOCLI_FIELD(Links, "links", Send),
    TESSOCLI_FIELD(Port, "port", Send),
    TESSOCLI_FIELD(ShardName, "shardName", Send),
    TESSOCLI_FIELD(ReplicaSetName, "replicaSetName", Send),
    TESSOCLI_FIELD(TypeName, "typeName", Send),
    TESSOCLI_FIELD(Version, "version", Send),
    TESSOCLI_FIELD(UserAlias, "userAlias", Send));

TESSOCLI_RECORD(processesResponse,
    TESSOCLI_FIELD(Links, "links", Omit),
    TESSOCLI_FIELD(Results, "results", Omit),
    TESSOCLI_FIELD(TotalCount, "totalCount", Omit));

TESSOCLI_RECORD(ProcessesListOptions,
    TESSOCLI_EMBED(ListOptions),
    TESSOCLI_FIELD(ClusterID, "clusterId", Omit));

TESSOCLI_RECORD(ManagedNamespace,
    TESSOCLI_FIELD(Db, "db", Send),
    TESSOCLI_FIELD(Collection, "collection", Send),
    TESSOCLI_FIELD(CustomShardKey, "customShardKey", Omit),
    TESSOCLI_FIELD(IsCustomShardKeyHashed, "isCustomShardKeyHashed", Omit),
    TESSOCLI_FIELD(IsShardKeyUnique, "isShardKeyUnique", Omit));

TESSOCLI_RECORD(GlobalCluster,
    TESSOCLI_FIELD(CustomZoneMapping, "customZoneMapping", Send),
    TESSOCLI_FIELD(ManagedNamespaces, "managedNamespaces", Send));

TESSOCLI_RECORD(CustomZoneMapping,
    TESSOCLI_FIELD(Location, "location", Send),
    TESSOCLI_FIELD(Zone, "zone", Send));

TESSOCLI_RECORD(CustomZoneMappingsRequest,
    TESSOCLI_FIELD(CustomZoneMappings, "customZoneMappings", Send));

TESSOCLI_RECORD(IndexOptions,
    TESSOCLI_FIELD(Background, "background", Omit),
    TESSOCLI_FIELD(PartialFilterExpression, "partialFilterExpression", Omit),
    TESSOCLI_FIELD(StorageEngine, "storageEngine", Omit),
    TESSOCLI_FIELD(Weights, "weights", Omit),
    TESSOCLI_FIELD(DefaultLanguage, "default_language", Omit),
    TESSOCLI_FIELD(LanguageOverride, "language_override", Omit),
    TESSOCLI_FIELD(TextIndexVersion, "textIndexVersion", Omit),
    TESSOCLI_FIELD(TwodsphereIndexVersion, "2dsphereIndexVersion", Omit),
    TESSOCLI_FIELD(Bits, "bits", Omit),
    TESSOCLI_FIELD(Unique, "unique", Omit),
    TESSOCLI_FIELD(Sparse, "sparse", Omit),
    TESSOCLI_FIELD(GeoMin, "min", Omit),
    TESSOCLI_FIELD(GeoMax, "max", Omit),
    TESSOCLI_FIELD(BucketSize, "bucketSize", Omit),
    TESSOCLI_FIELD(Name, "name", Omit),
    TESSOCLI_FIELD(ExpireAfterSeconds, "expireAfterSeconds", Omit));

TESSOCLI_RECORD(CollationOptions,
    TESSOCLI_FIELD(Locale, "locale", Omit),
    TESSOCLI_FIELD(CaseLevel, "caseLevel", Omit),
    TESSOCLI_FIELD(CaseFirst, "caseFirst", Omit),
    TESSOCLI_FIELD(Strength, "strength", Omit),
    TESSOCLI_FIELD(NumericOrdering, "numericOrdering", Omit),
    TESSOCLI_FIELD(Alternate, "alternate", Omit),
    TESSOCLI_FIELD(MaxVariable, "maxVariable", Omit),
    TESSOCLI_FIELD(Normalization, "normalization", Omit),
    TESSOCLI_FIELD(Backwards, "backwards", Omit));

TESSOCLI_RECORD(IndexConfiguration,
    TESSOCLI_FIELD(DB, "db", Send),
    TESSOCLI_FIELD(Collection, "collection", Send),
    TESSOCLI_FIELD(Keys, "keys", Send),
    TESSOCLI_FIELD(Options, "options", Omit),
    TESSOCLI_FIELD(Collation, "collation", Omit));

TESSOCLI_RECORD(IPInfo,
    TESSOCLI_FIELD(CurrentIPv4Address, "currentIpv4Address", Send));
}  // namespace tessocli::tesseracirra
