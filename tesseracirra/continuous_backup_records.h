#pragma once
// Continuous backup: checkpoints, snapshots and restore jobs. The management
// servers answer with the same records under their own paths, so both clients
// share them.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// A point in the oplog: a date text and an increment.
TESSOCLI_WIRE_RECORD(SnapshotTimestamp,
    (std::string, Date, Send)
    (std::int64_t, Increment, Send));

// The snapshot facts of one part (replica set or shard) of a snapshot.
TESSOCLI_WIRE_RECORD(SnapshotPart,
    (std::string, ClusterID, Send, Key("clusterId"))
    (std::string, CompressionSetting, Send)
    (std::int64_t, DataSizeBytes, Send)
    (bool, EncryptionEnabled, Send)
    (std::int64_t, FileSizeBytes, Send)
    (std::string, MasterKeyUUID)
    (std::string, TessodVersion, Send)
    (std::int64_t, StorageSizeBytes, Send));

// The checkpoint facts of one part of a checkpoint.
TESSOCLI_WIRE_RECORD(CheckpointPart,
    (std::string, ShardName, Send)
    (bool, TokenDiscovered, Send)
    (SnapshotTimestamp, TokenTimestamp, Send));

// One part of a checkpoint or of a snapshot, read from one flat object.
TESSOCLI_WIRE_RECORD(Part,
    (std::string, ReplicaSetName, Send)
    (std::string, TypeName, Send)
    (tesseracirra::SnapshotPart, SnapshotPart, Embed)
    (tesseracirra::CheckpointPart, CheckpointPart, Embed));

// One checkpoint of a cluster, and whether a restore to it is possible.
TESSOCLI_WIRE_RECORD(Checkpoint,
    (std::string, ClusterID, Send, Key("clusterId"))
    (std::string, Completed)
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, ID, Key("id"))
    (wire::List<Link>, Links)
    (wire::List<Part>, Parts)
    (bool, Restorable, Send)
    (std::string, Started, Send)
    (std::string, Timestamp, Send));

// The pages below list their results first, as the service writes them.
TESSOCLI_WIRE_RECORD(Checkpoints,
    (wire::List<Checkpoint>, Results)
    (wire::List<Link>, Links)
    (std::int64_t, TotalCount));

// The namespaces a snapshot was filtered by.
TESSOCLI_WIRE_RECORD(NamespaceFilter,
    (wire::List<std::string>, FilterList, Send)
    (std::string, FilterType, Send));

// A shard that a snapshot lacks, with its last heartbeat.
TESSOCLI_WIRE_RECORD(MissingShard,
    (std::string, ID, Send, Key("id"))
    (std::string, GroupID, Send, Key("groupId"))
    (std::string, TypeName, Send)
    (std::string, ClusterName)
    (std::string, ShardName)
    (std::string, ReplicaSetName, Send)
    (std::string, LastHeartbeat, Send));

// One continuous-backup snapshot.
TESSOCLI_WIRE_RECORD(ContinuousSnapshot,
    (std::string, ClusterID, Key("clusterId"))
    (bool, Complete)
    (std::optional<SnapshotTimestamp>, Created)
    (std::optional<bool>, DoNotDelete)
    (std::string, Expires)
    (std::string, GroupID, Key("groupId"))
    (std::string, ID, Key("id"))
    (std::optional<bool>, IsPossiblyInconsistent)
    (std::optional<SnapshotTimestamp>, LastOplogAppliedTimestamp)
    (wire::List<Link>, Links)
    (std::optional<NamespaceFilter>, NamespaceFilterList)
    (wire::List<MissingShard>, MissingShards)
    (wire::List<Part>, Parts));

TESSOCLI_WIRE_RECORD(ContinuousSnapshots,
    (wire::List<ContinuousSnapshot>, Results)
    (wire::List<Link>, Links)
    (std::int64_t, TotalCount));

// How a restore job's data is delivered: restored into a target cluster
// ("AUTOMATED_RESTORE") or downloaded ("HTTP"). The status and the URL are
// the service's to set.
TESSOCLI_WIRE_RECORD(Delivery,
    (std::string, Expires)
    (std::int64_t, ExpirationHours)
    (std::int64_t, MaxDownloads)
    (std::string, MethodName, Send)
    (std::string, StatusName)
    (std::string, URL, Key("url"))
    (std::string, TargetClusterID, Key("targetClusterId"))
    (std::string, TargetClusterName)
    (std::string, TargetGroupID, Key("targetGroupId")));

// The hash of one file of a restore job.
TESSOCLI_WIRE_RECORD(Hash,
    (std::string, TypeName, Send)
    (std::string, FileName, Send)
    (std::string, Hash, Send));

// One restore job of a cluster's continuous backup.
TESSOCLI_WIRE_RECORD(ContinuousJob,
    (std::string, BatchID, Key("batchId"))
    (std::string, ClusterID, Key("clusterId"))
    (std::string, Created, Send)
    (std::string, ClusterName)
    (std::optional<tesseracirra::Delivery>, Delivery)
    (bool, EncryptionEnabled, Send)
    (std::string, GroupID, Send, Key("groupId"))
    (wire::List<Hash>, Hashes)
    (std::string, ID, Send, Key("id"))
    (wire::List<Link>, Links)
    (std::string, MasterKeyUUID)
    (std::string, SnapshotID, Send, Key("snapshotId"))
    (std::string, StatusName, Send)
    (std::optional<bool>, PointInTime)
    (SnapshotTimestamp, Timestamp, Send));

// A page of restore jobs: what a list answers, and what a start answers.
TESSOCLI_WIRE_RECORD(ContinuousJobs,
    (wire::List<ContinuousJob>, Results)
    (wire::List<Link>, Links)
    (std::int64_t, TotalCount));

// What to restore (a snapshot, a checkpoint, an oplog point or a point in
// time) and how to deliver it. The oplog seconds travel as text, the
// increment as a number.
TESSOCLI_WIRE_RECORD(ContinuousJobRequest,
    (std::string, CheckPointID, Key("checkPointId"))
    (tesseracirra::Delivery, Delivery, Send)
    (std::string, OplogTS, Key("oplogTs"))
    (std::int64_t, OplogInc)
    (double, PointInTimeUTCMillis)
    (std::string, SnapshotID, Key("snapshotId")));

}  // namespace tessocli::tesseracirra
