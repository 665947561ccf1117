/*
 * Defines the cloud-backup service methods from the rows of cloud_backup_service.inc, included
 * with TESSOCLI_SERVICE_ROWS set to DEFINE. The restore-job Create is written out by hand because
 * it edits the caller's record before sending it.
 */
#include "tesseracirra/cloud_backup_service.h"

namespace tessocli::tesseracirra {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/cloud_backup_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Result<CloudProviderSnapshotRestoreJob> CloudProviderSnapshotRestoreJobsService::Create(
    const Context& ctx, std::string_view groupId, std::string_view clusterName,
    CloudProviderSnapshotRestoreJob* createRequest, Response* response) {
  // Arguments are checked in order, and the first one refused is returned before anything is sent.
  if (groupId.empty()) return Fail(MustBeSet("groupId"));
  if (clusterName.empty()) return Fail(MustBeSet("clusterName"));
  if (createRequest == nullptr) return Fail(CannotBeNil("createRequest"));
  // The service takes a download job without a target; only the exact text counts.
  if (createRequest->DeliveryType == "download") {
    // This changes the caller's record, not a copy, and the emptied fields are left out of the
    // sent body.
    createRequest->TargetClusterName.clear();
    createRequest->TargetGroupID.clear();
  }
  // The answer is decoded as answer::Page of the job type yet returned as a single job.
  return Call<answer::Page<CloudProviderSnapshotRestoreJob>>(
      *Client, ctx, "POST", "api/cirra/v1.0/groups/{}/clusters/{}/backup/restoreJobs",
      {{"groupId", groupId}, {"clusterName", clusterName}}, {.body = wire::RefOf(*createRequest)}, response);
}

}  // namespace tessocli::tesseracirra
