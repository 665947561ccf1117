#pragma once
// Backup of a management-server project: the backup configuration and the
// snapshot schedule of each cluster, and the administrator's backup job
// configuration of each project with the fields every backup administration
// record shares.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::corvmgr {

// The backup configuration of one cluster. The sync source is the process
// backup data is read from, with the credentials to reach it.
TESSOCLI_WIRE_RECORD(BackupConfig,
    (std::string, GroupID, Key("groupId"))
    (std::string, ClusterID, Key("clusterId"))
    (std::string, StatusName)
    (std::string, StorageEngineName)
    (std::string, AuthMechanismName)
    (std::string, Password)
    (std::string, SyncSource)
    (std::string, Username)
    (wire::List<std::string>, ExcludedNamespaces)
    (wire::List<std::string>, IncludedNamespaces)
    (std::optional<bool>, Provisioned)
    (std::optional<bool>, EncryptionEnabled)
    (std::optional<bool>, SSLEnabled, Key("sslEnabled")));

TESSOCLI_PAGE_RECORD(BackupConfigs, BackupConfig, Send);

// The snapshot schedule of one cluster. The project and the cluster are
// always written; a zero interval or retention is left out, while the three
// optional values are written whenever set, zero included.
TESSOCLI_WIRE_RECORD(SnapshotSchedule,
    (std::string, ClusterID, Send, Key("clusterId"))
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, ReferenceTimeZoneOffset)
    (std::int64_t, DailySnapshotRetentionDays)
    (std::int64_t, ClusterCheckpointIntervalMin)
    (wire::List<tesseracirra::Link>, Links)
    (std::int64_t, MonthlySnapshotRetentionMonths)
    (std::optional<std::int64_t>, PointInTimeWindowHours)
    (std::optional<std::int64_t>, ReferenceHourOfDay)
    (std::optional<std::int64_t>, ReferenceMinuteOfHour)
    (std::int64_t, SnapshotIntervalHours)
    (std::int64_t, SnapshotRetentionDays)
    (std::int64_t, WeeklySnapshotRetentionWeeks));

// What every backup administration record shares, written at the record's
// own level. For a store, ID is its unique name and URI the comma-separated
// "hostname:port" hosts it is reached through; Labels decide which backup
// jobs it may be given.
TESSOCLI_WIRE_RECORD(AdminBackupConfig,
    (std::string, ID, Key("id"))
    (std::string, URI, Key("uri"))
    (std::string, WriteConcern)
    (wire::List<std::string>, Labels)
    (std::optional<bool>, SSL, Key("ssl"))
    (std::optional<bool>, AssignmentEnabled)
    (std::optional<bool>, EncryptedCredentials)
    (std::int64_t, UsedSize));

// A host that runs a backup daemon, and the daemon's head root directory there.
TESSOCLI_WIRE_RECORD(Machine,
    (std::string, Machine)
    (std::string, HeadRootDirectory));

// One store a project's backup jobs may use.
TESSOCLI_WIRE_RECORD(StoreFilter,
    (std::string, ID, Key("id"))
    (std::string, Type));

// The backup job configuration of one project: the KMIP client certificate
// and the filters that restrict where its backup jobs run.
TESSOCLI_WIRE_RECORD(ProjectJob,
    (corvmgr::AdminBackupConfig, AdminBackupConfig, Embed)
    (std::string, KMIPClientCertPassword, Key("kmipClientCertPassword"))
    (std::string, KMIPClientCertPath, Key("kmipClientCertPath"))
    (wire::List<std::string>, LabelFilter)
    (wire::List<std::string>, SyncStoreFilter)
    (wire::List<Machine>, DaemonFilter)
    (wire::List<StoreFilter>, OplogStoreFilter)
    (wire::List<StoreFilter>, SnapshotStoreFilter));

TESSOCLI_PAGE_RECORD(ProjectJobs, ProjectJob, Send);

}  // namespace tessocli::corvmgr
