#include "tesseracirra/organizations_service.h"

namespace tessocli::tesseracirra {

Result<Organizations> OrganizationsServiceOp::List(const Context& ctx, const OrganizationsListOptions* options,
                                                   Response* response) {
  return ListPage<Organizations>(*Client, ctx, "api/cirra/v1.0/orgs", options, response);
}

Result<Projects> ProjectsServiceOp::GetAllProjects(const Context& ctx, const ListOptions* options,
                                                   Response* response) {
  return ListPage<Projects>(*Client, ctx, "api/cirra/v1.0/groups", options, response);
}

}  // namespace tessocli::tesseracirra
