/*
 * Expands the backup store and daemon service rows into their method definitions.
 */
#include "corvmgr/backup_admin_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/backup_admin_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::corvmgr
