/*
 * Defines each continuous-backup record declared with TESSOCLI_WIRE_RECORD in
 * continuous_backup_records.h, one TESSOCLI_WIRE_DEFINE per record, all fifteen in the header's
 * order.
 */
#include "tesseracirra/continuous_backup_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(SnapshotTimestamp);
TESSOCLI_WIRE_DEFINE(SnapshotPart);
TESSOCLI_WIRE_DEFINE(CheckpointPart);
TESSOCLI_WIRE_DEFINE(Part);
TESSOCLI_WIRE_DEFINE(Checkpoint);
TESSOCLI_WIRE_DEFINE(Checkpoints);
TESSOCLI_WIRE_DEFINE(NamespaceFilter);
TESSOCLI_WIRE_DEFINE(MissingShard);
TESSOCLI_WIRE_DEFINE(ContinuousSnapshot);
TESSOCLI_WIRE_DEFINE(ContinuousSnapshots);
TESSOCLI_WIRE_DEFINE(Delivery);
TESSOCLI_WIRE_DEFINE(Hash);
TESSOCLI_WIRE_DEFINE(ContinuousJob);
TESSOCLI_WIRE_DEFINE(ContinuousJobs);
TESSOCLI_WIRE_DEFINE(ContinuousJobRequest);

}  // namespace tessocli::tesseracirra
