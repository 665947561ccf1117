/*
 * Defines the rows of usage_service.inc and the report download, which puts the options into the
 * report path as its query and streams the answer into the caller's sink.
 */
#include "corvmgr/usage_service.h"

namespace tessocli::corvmgr {

#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/usage_service.inc"
#undef TESSOCLI_SERVICE_ROWS

Status ServerUsageReportService::Download(const Context& ctx, const ServerTypeOptions* options,
                                          tesseracirra::ByteSink& out, tesseracirra::Response* response) {
  auto path = tesseracirra::WithQuery(std::string("api/public/v1.0/usage/report"), wire::RefOf(options));
  // A query that cannot be built fails before any request is made.
  if (!path) return Fail(path.error());
  auto request = Client->NewGZipRequest(ctx, "GET", *path);
  if (!request) return Fail(request.error());
  return Client->Do(ctx, *request, out, response);
}

}  // namespace tessocli::corvmgr
