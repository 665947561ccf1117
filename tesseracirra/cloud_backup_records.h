#pragma once
// Records of cloud backups: provider snapshots, the restore jobs started from
// them and the backup policy that schedules them.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// One member entry of a sharded snapshot.
TESSOCLI_WIRE_RECORD(Member,
    (std::string, ID, Key("id"))
    (std::string, CloudProvider)
    (std::string, ReplicaSetName));

// One cloud-backup snapshot: body and answer of CloudProviderSnapshots.Create (the program fills
// only Description and RetentionInDays), answer of GetOneCloudProviderSnapshot, element of
// CloudProviderSnapshots.
TESSOCLI_WIRE_RECORD(CloudProviderSnapshot,
    (std::string, ID, Key("id"))
    (std::int64_t, RetentionInDays)
    (std::string, CreatedAt)
    (std::string, ExpiresAt)
    (std::string, Description)
    (wire::List<Link>, Links)
    (std::string, MasterKeyUUID, Key("masterKeyUUID"))
    (std::string, TessodVersion)
    (std::string, SnapshotType)
    (std::string, Status)
    (std::int64_t, StorageSizeBytes)
    (std::string, Type)
    (std::string, CloudProvider)
    (wire::List<Member>, Members)
    (std::string, ReplicaSetName)
    (wire::List<std::string>, SnapshotsIds, Key("snapshotIds")));

// Page answered by GetAllCloudProviderSnapshots, returned whole.
TESSOCLI_PAGE_RECORD(CloudProviderSnapshots, CloudProviderSnapshot, Omit);

// One download component of a restore job: where to fetch it and the replica set it holds.
TESSOCLI_WIRE_RECORD(Component,
    (std::string, DownloadURL, Send, Key("downloadUrl"))
    (std::string, ReplicaSetName, Send));

// One restore job: body and answer of CloudProviderSnapshotRestoreJobs.Create, answer of Get,
// element of CloudProviderSnapshotRestoreJobs. DeliveryType is "automated", "download" or
// "pointInTime"; OplogTs/OplogInc and PointInTimeUTCSeconds name the point to restore to.
TESSOCLI_WIRE_RECORD(CloudProviderSnapshotRestoreJob,
    (std::string, ID, Key("id"))
    (std::string, SnapshotID, Key("snapshotId"))
    (wire::List<Component>, Components)
    (std::string, DeliveryType)
    (wire::List<std::string>, DeliveryURL, Key("deliveryUrl"))
    (std::string, TargetClusterName)
    (std::string, TargetGroupID, Key("targetGroupId"))
    (bool, Cancelled)
    (std::string, CreatedAt)
    (bool, Expired)
    (std::string, ExpiresAt)
    (std::string, FinishedAt)
    (wire::List<Link>, Links)
    (std::string, Timestamp)
    (std::int64_t, OplogTs)
    (std::int64_t, OplogInc)
    (std::int64_t, PointInTimeUTCSeconds, Key("pointInTimeUTCSeconds")));

// Page answered by CloudProviderSnapshotRestoreJobs.List, returned whole; its three keys are
// always written.
TESSOCLI_PAGE_RECORD(CloudProviderSnapshotRestoreJobs, CloudProviderSnapshotRestoreJob, Send);

// One schedule item of a backup policy: how often a snapshot is taken and how long it is kept.
TESSOCLI_WIRE_RECORD(PolicyItem,
    (std::string, ID, Key("id"))
    (std::int64_t, FrequencyInterval)
    (std::string, FrequencyType)
    (std::string, RetentionUnit)
    (std::int64_t, RetentionValue));

// One policy of a backup policy, with its items.
TESSOCLI_WIRE_RECORD(Policy,
    (std::string, ID, Key("id"))
    (wire::List<PolicyItem>, PolicyItems));

// The backup policy of one cluster: body and answer of Update, answer of Get and Delete.
TESSOCLI_WIRE_RECORD(CloudProviderSnapshotBackupPolicy,
    (std::string, ClusterID, Key("clusterId"))
    (std::string, ClusterName)
    (std::optional<std::int64_t>, ReferenceHourOfDay)
    (std::optional<std::int64_t>, ReferenceMinuteOfHour)
    (std::optional<std::int64_t>, RestoreWindowDays)
    (std::optional<bool>, UpdateSnapshots)
    (std::string, NextSnapshot)
    (wire::List<Policy>, Policies));

}  // namespace tessocli::tesseracirra
