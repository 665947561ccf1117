/*
 * Defines the project backup rows and the shared continuous-backup rows under the manager's own
 * paths.
 */
#include "corvmgr/backup_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/backup_service.inc"
// The same two path values as in backup_service.h.
#define TESSOCLI_CONTINUOUS_BACKUP_GROUPS "api/public/v1.0/groups"
#define TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS "checkpoints"
#include "tesseracirra/continuous_backup_service.inc"
#undef TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS
#undef TESSOCLI_CONTINUOUS_BACKUP_GROUPS
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
