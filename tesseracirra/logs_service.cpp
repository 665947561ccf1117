/*
 * Defines the log date-range record and the one method of LogsService: it checks three path
 * identifiers, appends the optional date range as a query and streams the answer into the caller's
 * sink.
 */
#include "tesseracirra/logs_service.h"

#include "internal/wire/record_table.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

TESSOCLI_WIRE_DEFINE(DateRangetOptions);

Status LogsService::Get(const Context& ctx, std::string_view groupID, std::string_view hostName,
                        std::string_view logName, ByteSink& out, const DateRangetOptions* options,
                        Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (hostName.empty()) return Fail(MustBeSet("hostName"));
  if (logName.empty()) return Fail(MustBeSet("logName"));
  // A null options pointer leaves the path without a query string.
  auto path = WithQuery(Path("api/cirra/v1.0/groups/{}/clusters/{}/logs/{}",
                             {{"groupID", groupID}, {"hostName", hostName}, {"logName", logName}}),
                        wire::RefOf(options));
  return Download(*Client, ctx, path, out, response);
}

}  // namespace tessocli::tesseracirra
