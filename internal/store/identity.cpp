/*
 * Implements the store's identity operations: listing organisations and projects, and creating
 * organisations, projects and users. Calls that both client families serve go through Route, with
 * one lambda per client that turns its client's answer into the shared result type. Calls that
 * only the managers serve check Supports first and then use the manager client directly. The
 * creating operations build the chosen client's record from their arguments before sending it.
 */
#include "internal/store/identity.h"

#include "corvmgr/client.h"
#include "corvmgr/organizations_service.h"
#include "internal/store/operations.h"
#include "internal/store/store.h"
#include "tesseracirra/client.h"
#include "tesseracirra/organizations_service.h"

namespace tessocli::store {

Result<tesseracirra::Organizations> Store::Organizations(const tesseracirra::OrganizationsListOptions* options) {
  // Route runs the lambda for the store's client; either lambda hands the options pointer through
  // unchanged.
  return Route<tesseracirra::Organizations>(
      Services::kAll, [&](tesseracirra::Client& client) { return client.Organizations->List(ctx(), options); },
      [&](corvmgr::Client& client) { return client.Organizations->List(ctx(), options); });
}

Result<ProjectsPage> Store::Projects(const tesseracirra::ListOptions* options) {
  // The explicit return types make both lambdas yield Result<ProjectsPage>, wrapping each client's
  // page in its alternative of the variant; the cloud lists through GetAllProjects and the
  // managers through List.
  return Route<ProjectsPage>(
      Services::kAll,
      [&](tesseracirra::Client& client) -> Result<ProjectsPage> {
        return client.Projects->GetAllProjects(ctx(), options);
      },
      [&](corvmgr::Client& client) -> Result<ProjectsPage> { return client.Projects->List(ctx(), options); });
}

Result<ProjectsPage> Store::GetOrgProjects(std::string_view orgID, const tesseracirra::ListOptions* options) {
  // Only the managers list an organisation's projects; other services fail with the support error
  // before any call.
  if (auto status = Supports(Services::kManager); !status) return Fail(status.error());
  auto page = manager()->Organizations->Projects(ctx(), orgID, options);
  // The client's error is forwarded as is; on success the page is moved into the manager
  // alternative of ProjectsPage.
  if (!page) return Fail(page.error());
  return ProjectsPage(std::move(*page));
}

}  // namespace tessocli::store

namespace tessocli::store {

// Only the name is sent; the manager services alone create organisations.
Result<tesseracirra::Organization> Operations::CreateOrganization(const std::string& name) {
  if (auto supported = self().Supports(Services::kManager); !supported) return Fail(supported.error());
  // Only Name is set; every other field of the record stays default.
  const tesseracirra::Organization organization{.Name = name};
  return self().manager()->Organizations->Create(self().ctx(), &organization);
}

// The cloud record carries the region restriction (left out when empty); the
// manager's project has none, so it is never sent there.
Result<ProjectRecord> Operations::CreateProject(const std::string& name, const std::string& orgID,
                                                const std::string& regionUsageRestrictions,
                                                const tesseracirra::CreateProjectOptions* options) {
  return self().Route<ProjectRecord>(
      Services::kAll,
      [&](tesseracirra::Client& client) -> Result<ProjectRecord> {
        // The cloud record carries organisation, name and region restriction.
        const tesseracirra::Project project{
            .OrgID = orgID, .Name = name, .RegionUsageRestrictions = regionUsageRestrictions};
        return client.Projects->Create(self().ctx(), &project, options);
      },
      [&](corvmgr::Client& client) -> Result<ProjectRecord> {
        // The manager record takes just name and organisation; the options are passed on as with
        // the cloud client.
        const corvmgr::Project project{.Name = name, .OrgID = orgID};
        return client.Projects->Create(self().ctx(), &project, options);
      });
}

// The cloud account takes the user's fields and the cloud roles; the manager
// services get the request's own user, roles included.
Result<UserRecord> Operations::CreateUser(const UserRequest& request) {
  return self().Route<UserRecord>(
      Services::kAll,
      [&](tesseracirra::Client& client) -> Result<UserRecord> {
        // Only the fields listed below are copied into the cloud account; the user's own roles are
        // not sent to the cloud.
        const corvmgr::User& user = request.User;
        tesseracirra::CirraUser account{.EmailAddress = user.EmailAddress,
                                        .FirstName = user.FirstName,
                                        .LastName = user.LastName,
                                        .Username = user.Username,
                                        .MobileNumber = user.MobileNumber,
                                        .Password = user.Password,
                                        .Country = user.Country};
        // The cloud roles come from CirraRoles alone.
        account.Roles.assign(request.CirraRoles.begin(), request.CirraRoles.end());
        return client.CirraUsers->Create(self().ctx(), &account);
      },
      [&](corvmgr::Client& client) -> Result<UserRecord> {
        // The manager client gets the request's user itself, by address.
        return client.Users->Create(self().ctx(), &request.User);
      });
}

}  // namespace tessocli::store
