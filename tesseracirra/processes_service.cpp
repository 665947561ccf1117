/*
 * Lists a project's processes. It rejects an empty groupID, sends a GET to the processes path with
 * the options as its query, and decodes a processesResponse page. It then copies the page's links
 * into the caller's Response via CopyLinks and returns only the page's Results.
 */
#include "tesseracirra/processes_service.h"

#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

Result<wire::List<Process>> ProcessesServiceOp::List(const Context& ctx, std::string_view groupID,
                                                     const ProcessesListOptions* options,
                                                     Response* response) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  auto path = WithQuery(Path("api/cirra/v1.0/groups/{}/processes", {{"groupID", groupID}}), options);
  auto page = CallJSON<processesResponse>(*Client, ctx, "GET", path, std::nullopt, response);
  if (!page) return Fail(page.error());
  CopyLinks(*page, response);
  return std::move(page->Results);
}

}  // namespace tessocli::tesseracirra
