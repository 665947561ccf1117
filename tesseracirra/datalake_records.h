#pragma once
// Records of data lakes, serverless instances and the maintenance window of a
// project. A serverless instance is described by the Cluster record.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/clusters_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// The AWS settings of a CloudProviderConfig.
TESSOCLI_WIRE_RECORD(AwsCloudProviderConfig,
    (std::string, ExternalID, Key("externalId"))
    (std::string, IAMAssumedRoleARN, Key("iamAssumedRoleARN"))
    (std::string, IAMUserARN, Key("iamUserARN"))
    (std::string, RoleID, Key("roleId"))
    (std::string, TestS3Bucket, Key("testS3Bucket")));

// Cloud-provider access of a data lake; its aws object is always written.
TESSOCLI_WIRE_RECORD(CloudProviderConfig,
    (AwsCloudProviderConfig, AWSConfig, Send, Key("aws")));

// The cloud provider and region where a data lake processes data.
TESSOCLI_WIRE_RECORD(DataProcessRegion,
    (std::string, CloudProvider)
    (std::string, Region));

// One source of a data lake collection.
TESSOCLI_WIRE_RECORD(DataLakeDataSource,
    (std::string, StoreName)
    (std::string, DefaultFormat)
    (std::string, Path));

// One collection of a data lake database.
TESSOCLI_WIRE_RECORD(DataLakeCollection,
    (std::string, Name)
    (wire::List<DataLakeDataSource>, DataSources));

// One view of a data lake database.
TESSOCLI_WIRE_RECORD(DataLakeDatabaseView,
    (std::string, Name)
    (std::string, Source)
    (std::string, Pipeline));

// One database of a data lake's storage.
TESSOCLI_WIRE_RECORD(DataLakeDatabase,
    (std::string, Name)
    (wire::List<DataLakeCollection>, Collections)
    (wire::List<DataLakeDatabaseView>, Views)
    (std::optional<std::int64_t>, MaxWildcardCollections));

// One store of a data lake's storage: a named bucket of a provider in a region.
TESSOCLI_WIRE_RECORD(DataLakeStore,
    (std::string, Name)
    (std::string, Provider)
    (std::string, Region)
    (std::string, Bucket)
    (std::string, Prefix)
    (std::string, Delimiter)
    (std::optional<bool>, IncludeTags)
    (wire::List<std::string>, AdditionalStorageClasses));

// The storage configuration of a data lake.
TESSOCLI_WIRE_RECORD(Storage,
    (wire::List<DataLakeDatabase>, Databases)
    (wire::List<DataLakeStore>, Stores));

// A data lake of a project: answer of DataLakes.Get, Create and Update, element of DataLakes.List.
// The nested records held by value are always written, possibly empty.
TESSOCLI_WIRE_RECORD(DataLake,
    (tesseracirra::CloudProviderConfig, CloudProviderConfig, Send)
    (tesseracirra::DataProcessRegion, DataProcessRegion, Send)
    (std::string, GroupID, Key("groupId"))
    (wire::List<std::string>, Hostnames)
    (std::string, Name)
    (std::string, State)
    (tesseracirra::Storage, Storage, Send));

// Body of DataLakes.Create.
TESSOCLI_WIRE_RECORD(DataLakeCreateRequest,
    (std::string, Name)
    (std::optional<tesseracirra::CloudProviderConfig>, CloudProviderConfig));

// Body of DataLakes.Update; a section left absent is not sent.
TESSOCLI_WIRE_RECORD(DataLakeUpdateRequest,
    (std::optional<tesseracirra::CloudProviderConfig>, CloudProviderConfig)
    (std::optional<tesseracirra::DataProcessRegion>, DataProcessRegion));

// Page answered by ServerlessInstances.List, returned whole.
TESSOCLI_PAGE_RECORD(ClustersResponse, Cluster, Omit);

// Provider settings of a new serverless instance.
TESSOCLI_WIRE_RECORD(ServerlessProviderSettings,
    (std::string, BackingProviderName)
    (std::string, ProviderName)
    (std::string, RegionName));

// Body of ServerlessInstances.Create.
TESSOCLI_WIRE_RECORD(ServerlessCreateRequestParams,
    (std::string, Name)
    (std::optional<ServerlessProviderSettings>, ProviderSettings));

// The maintenance window of a project: answer of Get, body of Update. An
// HourOfDay or StartASAP that is set is sent, also as 0 or false.
TESSOCLI_WIRE_RECORD(MaintenanceWindow,
    (std::int64_t, DayOfWeek)
    (std::optional<std::int64_t>, HourOfDay)
    (std::optional<bool>, StartASAP, Key("startASAP"))
    (std::int64_t, NumberOfDeferrals)
    (std::optional<bool>, AutoDeferOnceEnabled));

}  // namespace tessocli::tesseracirra
