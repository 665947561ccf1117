#pragma once
// The server-wide storage of backups: the configurations of the snapshot
// blockstores, file-system stores, S3 blockstores, oplog stores and sync
// stores, and of the backup daemons. Each record is one flat JSON object.

#include <cstdint>
#include <optional>
#include <string>

#include "corvmgr/backup_records.h"

namespace tessocli::corvmgr {

// A blockstore, an oplog store or a sync store: a database reached through
// its URI. LoadFactor says how much backup work the store takes compared with
// another snapshot store.
TESSOCLI_WIRE_RECORD(BackupStore,
    (corvmgr::AdminBackupConfig, AdminBackupConfig, Embed)
    (std::optional<std::int64_t>, LoadFactor)
    (std::optional<std::int64_t>, MaxCapacityGB, Key("maxCapacityGB"))
    (std::optional<bool>, Provisioned)
    (std::string, SyncSource)
    (std::string, Username));

TESSOCLI_PAGE_RECORD(BackupStores, BackupStore, Send);

// A snapshot store in a directory of the file-system store host, with the
// snapshot compression of the older and of the default storage engine.
TESSOCLI_WIRE_RECORD(FileSystemStoreConfiguration,
    (corvmgr::BackupStore, BackupStore, Embed)
    (std::string, QUILLFOLDCompressionSetting, Key("quillfoldCompressionSetting"))
    (std::string, StorePath)
    (std::string, LCCompressionSetting, Key("lcCompressionSetting")));

TESSOCLI_PAGE_RECORD(FileSystemStoreConfigurations, FileSystemStoreConfiguration, Send);

// A snapshot blockstore in an S3 or S3-compatible bucket. The terms-of-service,
// encryption and path-style switches are always written, as null when unset.
TESSOCLI_WIRE_RECORD(S3Blockstore,
    (corvmgr::BackupStore, BackupStore, Embed)
    (std::string, AWSAccessKey, Key("awsAccessKey"))
    (std::string, AWSSecretKey, Key("awsSecretKey"))
    (std::string, S3AuthMethod, Key("s3AuthMethod"))
    (std::string, S3BucketEndpoint, Key("s3BucketEndpoint"))
    (std::string, S3BucketName, Key("s3BucketName"))
    (std::int64_t, S3MaxConnections, Key("s3MaxConnections"))
    (std::optional<bool>, DisableProxyS3, Key("disableProxyS3"))
    (std::optional<bool>, AcceptedTos, Send)
    (std::optional<bool>, SSEEnabled, Send, Key("sseEnabled"))
    (std::optional<bool>, PathStyleAccessEnabled, Send));

TESSOCLI_PAGE_RECORD(S3Blockstores, S3Blockstore, Send);

// One backup daemon; its five switches are always written.
TESSOCLI_WIRE_RECORD(Daemon,
    (corvmgr::AdminBackupConfig, AdminBackupConfig, Embed)
    (bool, BackupJobsEnabled, Send)
    (bool, Configured, Send)
    (bool, GarbageCollectionEnabled, Send)
    (bool, ResourceUsageEnabled, Send)
    (bool, RestoreQueryableJobsEnabled, Send)
    (std::string, HeadDiskType)
    (std::int64_t, NumWorkers)
    (std::optional<corvmgr::Machine>, Machine));

TESSOCLI_PAGE_RECORD(Daemons, Daemon, Send);

}  // namespace tessocli::corvmgr
