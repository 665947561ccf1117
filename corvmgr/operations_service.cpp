#include "corvmgr/operations_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/operations_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace {

// A gzip GET of a finished path whose 2xx body is copied into out. On a
// failure the error comes back alone; bytes already written stay in out.
Status DownloadInto(tesseracirra::GZipRequestDoer& doer, const Context& ctx, const Result<std::string>& path,
                    tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  if (!path) return Fail(path.error());
  auto request = doer.NewGZipRequest(ctx, "GET", *path);
  if (!request) return Fail(request.error());
  tesseracirra::Response answer;
  if (auto sent = doer.Do(ctx, *request, out, &answer); !sent) return sent;
  if (response != nullptr) *response = std::move(answer);
  return Ok();
}

}  // namespace

Status DiagnosticsService::Get(const Context& ctx, std::string_view groupID, const DiagnosticsListOpts* options,
                               tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  if (groupID.empty()) return Fail(tesseracirra::MustBeSet("groupID"));
  auto path = tesseracirra::WithQuery(tesseracirra::Path("api/public/v1.0/groups/{}/diagnostics", {{"groupID", groupID}}),
                                      wire::RefOf(options));
  return DownloadInto(*Client, ctx, path, out, response);
}

Status LogsService::Download(const Context& ctx, std::string_view groupID, std::string_view jobID,
                             tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  if (groupID.empty()) return Fail(tesseracirra::MustBeSet("groupID"));
  if (jobID.empty()) return Fail(tesseracirra::MustBeSet("jobID"));
  auto path = tesseracirra::Path("api/public/v1.0/groups/{}/logCollectionJobs/{}/download",
                                 {{"groupID", groupID}, {"jobID", jobID}});
  return DownloadInto(*Client, ctx, path, out, response);
}

}  // namespace tessocli::corvmgr
