#include "corvmgr/organizations_service.h"

#include "tesseracirra/errors.h"
#include "tesseracirra/organizations_service.h"
#include "tesseracirra/path.h"

namespace tessocli::corvmgr {

using tesseracirra::ListPage;

Result<tesseracirra::Organizations> OrganizationsServiceOp::List(
    const Context& ctx, const tesseracirra::OrganizationsListOptions* options, Response* response) {
  return ListPage<tesseracirra::Organizations>(*Client, ctx, "api/public/v1.0/orgs", options, response);
}

Result<corvmgr::Projects> OrganizationsServiceOp::Projects(const Context& ctx, std::string_view orgID,
                                                           const ListOptions* options, Response* response) {
  if (orgID.empty()) return Fail(tesseracirra::NewArgError("orgID", "must be set"));
  auto path = tesseracirra::Path("api/public/v1.0/orgs/{}/groups", {{"orgID", orgID}});
  if (!path) return Fail(path.error());
  return ListPage<corvmgr::Projects>(*Client, ctx, *path, options, response, /*copy_links=*/false);
}

Result<corvmgr::Projects> ProjectsServiceOp::List(const Context& ctx, const ListOptions* options, Response* response) {
  return ListPage<corvmgr::Projects>(*Client, ctx, "api/public/v1.0/groups", options, response);
}

}  // namespace tessocli::corvmgr
