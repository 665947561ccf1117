#pragma once
// Store interfaces of organisations, projects, teams and users (identity.inc),
// and the two lists that the profile set-up also uses.

#include <optional>
#include <string_view>
#include <variant>

#include "internal/errors/error.h"
#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"
#include "corvmgr/projects_records.h"
#include "internal/store/service_facts.h"
#include "tesseracirra/organizations_records.h"

namespace tessocli::store {

// A project page of either client; the caller knows the service it asked.
using ProjectsPage = std::variant<tesseracirra::Projects, corvmgr::Projects>;
// One project, one user account, a list of users, and an organisation's page
// of users, as the service's client answers them.
using ProjectRecord = std::variant<tesseracirra::Project, corvmgr::Project>;
using UserRecord = std::variant<tesseracirra::CirraUser, corvmgr::User>;
using UserList = std::variant<wire::List<tesseracirra::CirraUser>, wire::List<std::optional<corvmgr::User>>>;
using OrganizationUsersPage = std::variant<tesseracirra::CirraUsersResponse, corvmgr::UsersResponse>;
using TeamList = wire::List<tesseracirra::Team>;
using TeamRolesList = wire::List<tesseracirra::TeamRoles>;

// The request of CreateUser: the manager services send User with its own
// roles; the cloud services take the user's fields from User and the roles
// from CirraRoles.
struct UserRequest {
  corvmgr::User User;
  std::vector<tesseracirra::CirraRole> CirraRoles;
};

class OrganizationLister {
 public:
  virtual ~OrganizationLister() = default;
  virtual Result<tesseracirra::Organizations> Organizations(const tesseracirra::OrganizationsListOptions* options) = 0;
};

class ProjectLister {
 public:
  virtual ~ProjectLister() = default;
  // "corvane" and "ambrel": an organisation's projects.
  virtual Result<ProjectsPage> GetOrgProjects(std::string_view orgID, const tesseracirra::ListOptions* options) = 0;
  virtual Result<ProjectsPage> Projects(const tesseracirra::ListOptions* options) = 0;
};

#define TESSOCLI_STORE_TABLE "internal/store/identity.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#define TESSOCLI_STORE_GROUP TESSOCLI_STORE_GROUP_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
