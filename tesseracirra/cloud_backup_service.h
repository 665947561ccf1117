#pragma once
// Cloud backups of a cluster: provider snapshots, the restore jobs started
// from them and the backup policy. The methods are the rows of
// cloud_backup_service.inc.

#include "tesseracirra/cloud_backup_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/cloud_backup_service.inc"
#undef TESSOCLI_SERVICE_ROWS

}  // namespace tessocli::tesseracirra
