/*
 * Emits the wire definitions of the project backup records and, through the admin header, of the
 * store and daemon records, pages included.
 */
#include "corvmgr/backup_admin_records.h"
#include "corvmgr/backup_records.h"
#include "internal/wire/record_table.h"

namespace tessocli::corvmgr {

TESSOCLI_WIRE_DEFINE(BackupConfig);
TESSOCLI_WIRE_DEFINE(BackupConfigs);
TESSOCLI_WIRE_DEFINE(SnapshotSchedule);
TESSOCLI_WIRE_DEFINE(AdminBackupConfig);
TESSOCLI_WIRE_DEFINE(Machine);
TESSOCLI_WIRE_DEFINE(StoreFilter);
TESSOCLI_WIRE_DEFINE(ProjectJob);
TESSOCLI_WIRE_DEFINE(ProjectJobs);
// The admin records are defined here too, in the same unit as the shared records they embed.
TESSOCLI_WIRE_DEFINE(BackupStore);
TESSOCLI_WIRE_DEFINE(BackupStores);
TESSOCLI_WIRE_DEFINE(FileSystemStoreConfiguration);
TESSOCLI_WIRE_DEFINE(FileSystemStoreConfigurations);
TESSOCLI_WIRE_DEFINE(S3Blockstore);
TESSOCLI_WIRE_DEFINE(S3Blockstores);
TESSOCLI_WIRE_DEFINE(Daemon);
TESSOCLI_WIRE_DEFINE(Daemons);

}  // namespace tessocli::corvmgr
