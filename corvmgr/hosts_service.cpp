/*
 * Defines the host service. The rows of hosts_service.inc are expanded as definitions, and three
 * host calls are written out by hand. Each hand-written call checks its ids in argument order and
 * fails before sending anything. It then builds the path from a template and sends it through
 * Call, which decodes the answer as a Host.
 */
#include "corvmgr/hosts_service.h"

#include <fmt/format.h>

namespace tessocli::corvmgr {

// The header expands the same row list with DECLARE, so declarations and definitions come from one
// table. Undefining the macro afterwards lets the next include choose its own mode.
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "corvmgr/hosts_service.inc"
#undef TESSOCLI_SERVICE_ROWS

using tesseracirra::Call;
using tesseracirra::Response;
using tesseracirra::MustBeSet;
using tesseracirra::Path;
namespace answer = tesseracirra::answer;

Result<Host> DeploymentsService::GetHostByHostname(const Context& ctx, std::string_view groupID,
                                                   std::string_view hostname, std::int64_t port, Response* response) {
  // groupID is checked before hostname, so when both are empty the error names groupID.
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (hostname.empty()) return Fail(MustBeSet("hostname"));
  // The port is not checked. For example, "db1.example" and 0 give the path segment
  // "db1.example:0".
  const std::string name = fmt::format("{}:{}", hostname, port);
  auto path = Path("api/public/v1.0/groups/{}/hosts/byName/{}", {{"groupID", groupID}, {"hostname", name}});
  return Call<answer::Decoded<Host>>(*Client, ctx, "GET", path, std::nullopt, response);
}

// Only groupID is checked. The host pointer goes through wire::RefOf as the POST body unexamined.
Result<Host> DeploymentsService::StartMonitoring(const Context& ctx, std::string_view groupID, const Host* host,
                                                 Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  auto path = Path("api/public/v1.0/groups/{}/hosts", {{"groupID", groupID}});
  return Call<answer::Decoded<Host>>(*Client, ctx, "POST", path, wire::RefOf(host), response);
}

// Both ids must be non-empty, with groupID checked first. The host becomes the PATCH body.
Result<Host> DeploymentsService::UpdateMonitoring(const Context& ctx, std::string_view groupID,
                                                  std::string_view hostID, const Host* host, Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (hostID.empty()) return Fail(MustBeSet("hostID"));
  auto path = Path("api/public/v1.0/groups/{}/hosts/{}", {{"groupID", groupID}, {"hostID", hostID}});
  return Call<answer::Decoded<Host>>(*Client, ctx, "PATCH", path, wire::RefOf(host), response);
}

}  // namespace tessocli::corvmgr
