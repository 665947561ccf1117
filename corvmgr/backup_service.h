#pragma once
// Backup of a management-server project: the rows of backup_service.inc, the
// continuous-backup rows the cloud client has too (under this API's paths),
// and the restore jobs.

#include "corvmgr/backup_records.h"
#include "tesseracirra/continuous_backup_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DECLARE
#include "corvmgr/backup_service.inc"
#define TESSOCLI_CONTINUOUS_BACKUP_GROUPS "api/public/v1.0/groups"
#define TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS "checkpoints"
#include "tesseracirra/continuous_backup_service.inc"
#undef TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS
#undef TESSOCLI_CONTINUOUS_BACKUP_GROUPS
#undef TESSOCLI_SERVICE_ROWS

class ContinuousRestoreJobsService : public tesseracirra::RestoreJobsService {
 public:
  explicit ContinuousRestoreJobsService(tesseracirra::RequestDoer* client)
      : RestoreJobsService(client, "api/public/v1.0/groups/{}/clusters/{}/restoreJobs") {}
};
using ContinuousRestoreJobsServiceOp = ContinuousRestoreJobsService;

}  // namespace tessocli::corvmgr
