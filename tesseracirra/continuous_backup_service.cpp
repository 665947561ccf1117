/*
 * Defines the checkpoint and snapshot rows of continuous_backup_service.inc and the three
 * restore-job methods. Each restore-job method checks its arguments in a fixed order. It then
 * passes the collection's path format to Call with the project, the cluster and, for Get, the job.
 * Call decodes the answer into the result.
 */
#include "tesseracirra/continuous_backup_service.h"

#include <fmt/core.h>

namespace tessocli::tesseracirra {

// These are the same path texts as the header's, so the rows defined here match the ones declared
// there; both are undefined again right after the include.
#define TESSOCLI_CONTINUOUS_BACKUP_GROUPS "api/cirra/v1.0/groups"
#define TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS "backupCheckpoints"
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/continuous_backup_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_CONTINUOUS_BACKUP_CHECKPOINTS
#undef TESSOCLI_CONTINUOUS_BACKUP_GROUPS

namespace {

// The cluster is tested before the project, although the path names the
// project first.
Status ClusterThenProject(std::string_view groupID, std::string_view clusterID) {
  // Cluster first: when both are empty, the error names clusterID.
  if (clusterID.empty()) return Fail(MustBeSet("clusterID"));
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  return Ok();
}

}  // namespace

Result<ContinuousJobs> RestoreJobsService::Create(const Context& ctx, std::string_view groupID,
                                                  std::string_view clusterID, const ContinuousJobRequest* request,
                                                  Response* response) {
  // The request is tested before the ids, so a null request with empty ids reports request; the
  // dereference below relies on this test.
  if (request == nullptr) return Fail(MustBeSet("request"));
  if (auto checked = ClusterThenProject(groupID, clusterID); !checked) return Fail(checked.error());
  return Call<answer::Decoded<ContinuousJobs>>(*Client, ctx, "POST", collection_,
                                               {{"groupID", groupID}, {"clusterID", clusterID}},
                                               {.body = wire::RefOf(*request)}, response);
}

Result<ContinuousJob> RestoreJobsService::Get(const Context& ctx, std::string_view groupID,
                                              std::string_view clusterID, std::string_view jobID,
                                              Response* response) {
  if (auto checked = ClusterThenProject(groupID, clusterID); !checked) return Fail(checked.error());
  if (jobID.empty()) return Fail(MustBeSet("jobID"));
  // fmt turns "{{}}" into "{}", so the format gains a third placeholder, for the job, after
  // project and cluster.
  return Call<answer::Decoded<ContinuousJob>>(*Client, ctx, "GET", fmt::format("{}/{{}}", collection_),
                                              {{"groupID", groupID}, {"clusterID", clusterID}, {"jobID", jobID}},
                                              {}, response);
}

Result<ContinuousJobs> RestoreJobsService::List(const Context& ctx, std::string_view groupID,
                                                std::string_view clusterID, const ListOptions* options,
                                                Response* response) {
  if (auto checked = ClusterThenProject(groupID, clusterID); !checked) return Fail(checked.error());
  // Only cluster and project are tested; the options, which may be null here, go to Call as the
  // query.
  return Call<answer::Decoded<ContinuousJobs>>(*Client, ctx, "GET", collection_,
                                               {{"groupID", groupID}, {"clusterID", clusterID}},
                                               {.query = wire::RefOf(options)}, response);
}

}  // namespace tessocli::tesseracirra
