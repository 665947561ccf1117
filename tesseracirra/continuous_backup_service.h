#pragma once
// Continuous backup of a cluster on the cloud service: checkpoints and
// snapshots (the rows of continuous_backup_service.inc) and restore jobs.

#include <string_view>

#include "tesseracirra/continuous_backup_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_CONTINUOUS_BACKUP_GROUPS "api/cirra/v1.0/groups"
#define TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS "backupCheckpoints"
#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/continuous_backup_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS
#undef TESSOCLI_CONTINUOUS_BACKUP_GROUPS

// The restore jobs of a cluster's continuous backup, under the collection
// whose path format takes the project and then the cluster. Unlike the rows,
// they test the cluster before the project, and a start tests its request
// before either; the service answers a start with the page of jobs it began.
// Both clients use it, each with its own collection.
class RestoreJobsService {
 public:
  RestoreJobsService(RequestDoer* client, std::string_view collection) : Client(client), collection_(collection) {}

  Result<ContinuousJobs> Create(const Context& ctx, std::string_view groupID, std::string_view clusterID,
                                const ContinuousJobRequest* request, Response* response = nullptr);
  Result<ContinuousJob> Get(const Context& ctx, std::string_view groupID, std::string_view clusterID,
                            std::string_view jobID, Response* response = nullptr);
  Result<ContinuousJobs> List(const Context& ctx, std::string_view groupID, std::string_view clusterID,
                              const ListOptions* options, Response* response = nullptr);

  RequestDoer* Client;

 private:
  std::string_view collection_;
};

class ContinuousRestoreJobsService : public RestoreJobsService {
 public:
  explicit ContinuousRestoreJobsService(RequestDoer* client)
      : RestoreJobsService(client, "api/cirra/v1.0/groups/{}/clusters/{}/restoreJobs") {}
};
using ContinuousRestoreJobsServiceOp = ContinuousRestoreJobsService;

}  // namespace tessocli::tesseracirra
