/*
 * Defines the operations services. The rows come from operations_service.inc, and two hand-written
 * downloads stream an answer's body into the caller's ByteSink instead of decoding it. Both check
 * their ids first and fail without sending.
 */
#include "corvmgr/operations_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/operations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Status DiagnosticsService::Get(const Context& ctx, std::string_view groupID, const DiagnosticsListOpts* options,
                               tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  // The options become the query. Zero fields add nothing, so Limit 10 and Minutes 5 give
  // "?limit=10&minutes=5".
  if (groupID.empty()) return Fail(tesseracirra::MustBeSet("groupID"));
  auto path = tesseracirra::WithQuery(tesseracirra::Path("api/public/v1.0/groups/{}/diagnostics", {{"groupID", groupID}}),
                                      wire::RefOf(options));
  return tesseracirra::Download(*Client, ctx, path, out, response);
}

Status LogsService::Download(const Context& ctx, std::string_view groupID, std::string_view jobID,
                             tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  if (groupID.empty()) return Fail(tesseracirra::MustBeSet("groupID"));
  // jobID is checked only after groupID, so with both empty the error names groupID.
  if (jobID.empty()) return Fail(tesseracirra::MustBeSet("jobID"));
  auto path = tesseracirra::Path("api/public/v1.0/groups/{}/logCollectionJobs/{}/download",
                                 {{"groupID", groupID}, {"jobID", jobID}});
  return tesseracirra::Download(*Client, ctx, path, out, response);
}

}  // namespace tessocli::corvmgr
