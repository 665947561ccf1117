/*
 * Gives each cloud-backup record and page declared in cloud_backup_records.h its
 * TESSOCLI_WIRE_DEFINE, one line per record, each element record listed ahead of the record that
 * holds it.
 */
#include "tesseracirra/cloud_backup_records.h"

#include "internal/wire/record_table.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(Member);
TESSOCLI_WIRE_DEFINE(CloudProviderSnapshot);
TESSOCLI_WIRE_DEFINE(CloudProviderSnapshots);
TESSOCLI_WIRE_DEFINE(Component);
TESSOCLI_WIRE_DEFINE(CloudProviderSnapshotRestoreJob);
TESSOCLI_WIRE_DEFINE(CloudProviderSnapshotRestoreJobs);
TESSOCLI_WIRE_DEFINE(PolicyItem);
TESSOCLI_WIRE_DEFINE(Policy);
TESSOCLI_WIRE_DEFINE(CloudProviderSnapshotBackupPolicy);

}  // namespace tessocli::tesseracirra
