#include "internal/store/identity.h"

#include "corvmgr/client.h"
#include "corvmgr/organizations_service.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/organizations_service.h"

namespace tessocli::store {

Result<tesseracirra::Organizations> Store::Organizations(const tesseracirra::OrganizationsListOptions* options) {
  return Route<tesseracirra::Organizations>(
      Services::kAll, [&](tesseracirra::Client& client) { return client.Organizations->List(ctx(), options); },
      [&](corvmgr::Client& client) { return client.Organizations->List(ctx(), options); });
}

Result<ProjectsPage> Store::Projects(const tesseracirra::ListOptions* options) {
  return Route<ProjectsPage>(
      Services::kAll,
      [&](tesseracirra::Client& client) -> Result<ProjectsPage> {
        return client.Projects->GetAllProjects(ctx(), options);
      },
      [&](corvmgr::Client& client) -> Result<ProjectsPage> { return client.Projects->List(ctx(), options); });
}

Result<ProjectsPage> Store::GetOrgProjects(std::string_view orgID, const tesseracirra::ListOptions* options) {
  if (auto status = Supports(Services::kManager); !status) return Fail(status.error());
  auto page = manager()->Organizations->Projects(ctx(), orgID, options);
  if (!page) return Fail(page.error());
  return ProjectsPage(std::move(*page));
}

}  // namespace tessocli::store
